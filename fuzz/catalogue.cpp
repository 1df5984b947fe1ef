// Feeds arbitrary bytes to the level-catalogue reading ("maps.dat" unscrambled and parsed as
// JSON); lookups inside and outside the catalogue must stay safe.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "game/model/MapData.h"
#include "game/model/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    engine::Ptr<MapData> maps(MapData::create());
    maps->readJson(Utils::decrypt(std::string(reinterpret_cast<const char*>(data), size)));
    std::size_t total = 0;
    for (int n = -1; n <= maps->getLevelSize() + 1; ++n)
      total += maps->getLevelName(n).size() + (maps->getLevelRequireSocial(n) ? 1 : 0);
    volatile std::size_t sink = total;
    (void)sink;
  }
  engine::ReleasePool::current().drain();
  return 0;
}
