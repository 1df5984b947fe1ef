// Property-list reader on arbitrary bytes: it must answer true or false, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/PropertyList.h"
#include "engine/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Value root;
  std::string error;
  bool ok = engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), root, &error);
  if (!ok && error.empty()) __builtin_trap();  // a failure must be named
  return 0;
}
