// Feeds arbitrary bytes to the save-file reading: unscrambled, cut at the first zero byte and
// read over the defaults, as a start-up reads "user.dat". It must never crash, and the record
// must write a text that reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string raw(reinterpret_cast<const char*>(data), size);
  const std::size_t end = raw.find('\0');
  if (end != std::string::npos) raw.resize(end);
  {
    engine::Ptr<SavedData> saved(SavedData::create());
    saved->readText(Utils::decrypt(raw));
    engine::Ptr<SavedData> again(SavedData::create());
    again->readText(saved->toText());
    if (again->toText() != saved->toText()) std::abort();
  }
  engine::ReleasePool::current().drain();
  return 0;
}
