#include "game/level/LevelFile.h"

#include <climits>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Thrown inside the reader when the document does not have the level-file shape.
struct ShapeError {};

// Decimal text as the C library reads it: the leading number, 0 when there is none.
float decimal(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

// Like atoi, but out-of-range values are clamped instead of being undefined.
int integer(const std::string& text) {
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

const std::string& stringLeaf(const Json& leaf) {
  if (!leaf.is_string()) throw ShapeError{};
  return leaf.get_ref<const std::string&>();
}

// A missing attribute reads as the empty string.
std::string attribute(const Json& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? std::string() : stringLeaf(*it);
}

LevelFile::Placement placement(const Json& object) {
  if (!object.is_object()) throw ShapeError{};
  LevelFile::Placement p;
  p.x = decimal(attribute(object, "-x"));
  p.y = decimal(attribute(object, "-y"));
  p.type = integer(attribute(object, "-type"));
  return p;
}

// The optional array member `name` of `level`; nullptr when absent.
const Json* arrayMember(const Json& level, const char* name) {
  auto it = level.find(name);
  if (it == level.end()) return nullptr;
  if (!it->is_array()) throw ShapeError{};
  return &*it;
}

}  // namespace

std::optional<LevelFile> LevelFile::parse(const std::string& text) {
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  auto level = root.find("level");
  if (level == root.end() || !level->is_object()) return std::nullopt;

  LevelFile file;
  try {
    if (const Json* stops = arrayMember(*level, "stops")) {
      for (const Json& stop : *stops) file.stops.push_back(decimal(stringLeaf(stop)));
    }
    if (const Json* points = arrayMember(*level, "spawn_points")) {
      for (const Json& point : *points) file.spawnPoints.push_back(placement(point));
    }
    if (const Json* bosses = arrayMember(*level, "bosses")) {
      if (!bosses->empty()) file.boss = placement(bosses->front());
    }
  } catch (const ShapeError&) {
    return std::nullopt;
  }
  return file;
}
