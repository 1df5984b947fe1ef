// Reads XML property lists (plist version 1.0) into a Value tree.
//
// Supported elements: dict (key/value pairs), array, string, real, integer, true, false, date (as a
// string) and data (its base64 text, as a string). Malformed input never crashes: parse() returns
// false and names the fault and its line in `error`.
#pragma once

#include <string>

#include "engine/Value.h"

namespace engine {

class PropertyList {
 public:
  // Parses a whole document; `out` receives the top-level element's value.
  static bool parse(const std::string& text, Value& out, std::string* error = nullptr);
  // Resolves `filename` through FileUtils and parses it; a missing file is an error too.
  static bool parseFile(const std::string& filename, Value& out, std::string* error = nullptr);
  // The top-level dictionary of a content file, or an empty map on any error.
  static ValueMap dictionaryFromFile(const std::string& filename);
};

}  // namespace engine
