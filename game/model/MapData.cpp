/*
 * Parses the catalogue text into a list in which an entry's position is its level number, counted
 * from 1. Lookups by number go through entry(), which does the range check, so the name and
 * sharing queries can answer for any number.
 */
#include "game/model/MapData.h"

#include <nlohmann/json.hpp>

MapData::MapData() { autorelease(); }

MapData* MapData::create() { return new MapData(); }

MapData::~MapData() = default;

const std::vector<MapData::LevelEntry>& MapData::getLevels() const { return levels; }

void MapData::addLevel(const std::string& name, bool requireSocial) { levels.push_back({name, requireSocial}); }

namespace {

std::string stringMember(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only the integer 1 counts; true, 1.0 and "1" all read as no.
bool isOne(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() && it->get<long long>() == 1;
}

}  // namespace

void MapData::readJson(const std::string& text) {
  // The false argument turns parse exceptions off; bad text comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return;
  auto maps = root.find("maps");
  if (maps == root.end() || !maps->is_array()) return;
  for (const nlohmann::json& item : *maps) {
    // A malformed entry still takes its place, so later levels keep their numbers.
    if (item.is_object()) {
      addLevel(stringMember(item, "name"), isOne(item, "requireSocial"));
    } else {
      addLevel("", false);
    }
  }
}

int MapData::getLevelSize() const { return static_cast<int>(levels.size()); }

// Levels 1 to 4 are chapter 1; level 5 gives chapter 2, level 1.
int MapData::getChapter(int n) const { return (n - 1) / 4 + 1; }

int MapData::getChapterLevel(int n) const { return ((n - 1) % 4) + 1; }

// The pointer goes into the vector, so a later addLevel() may invalidate it.
const MapData::LevelEntry* MapData::entry(int n) const {
  if (n < 1 || n > getLevelSize()) return nullptr;
  return &levels[static_cast<std::size_t>(n - 1)];
}

std::string MapData::getLevelName(int n) const {
  const LevelEntry* level = entry(n);
  return level ? level->name : std::string();
}

bool MapData::getLevelRequireSocial(int n) const {
  const LevelEntry* level = entry(n);
  return level && level->requireSocial;
}
