// Feeds arbitrary bytes to the level-file reader: it must answer or refuse, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/level/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = LevelFile::parse(std::string(reinterpret_cast<const char*>(data), size));
  if (file) {
    volatile std::size_t n = file->getStops().size() + file->getSpawnPoints().size();
    (void)n;
  }
  return 0;
}
