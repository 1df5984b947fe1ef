/*
 * Splits one JSON table of levels into a file per level, plus a scrambled catalogue and a
 * scrambled starting save. The two spawn offsets at the top of the table apply to all levels, and
 * the catalogue lists the levels in table order. Level files are written during the loop, so an
 * error in a later entry leaves the earlier files behind and the catalogue and save unwritten.
 */
#include "LevelWriter.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "OutputFile.h"
#include "Scrambler.h"
#include "brawlvex/BuildSettings.h"

namespace media {
namespace {

using nlohmann::json;

// Numbers in level files are decimal text, as an attribute-style converter leaves them.
std::string number(const json& value) {
  // Integers skip the double conversion. Others print without trailing zeros: 840.0 gives "840"
  // and 12.5 gives "12.5".
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  char text[64];
  std::snprintf(text, sizeof text, "%g", value.get<double>());
  return text;
}

json placement(const std::string& x, const std::string& y, int type) {
  return json{{"-x", x}, {"-y", y}, {"-type", std::to_string(type)}};
}

// One level entry of the source table → the level file's JSON.
json levelFile(const json& entry, double spawnOffsetX, double spawnY) {
  json level = json::object();
  json stops = json::array();
  for (const json& stop : entry.at("stops")) stops.push_back(number(stop));
  level["stops"] = stops;
  if (entry.contains("waves")) {
    const json& waves = entry.at("waves");
    // Wave i spawns relative to stop i, so a wave needs a stop of its own; stops without a wave
    // are allowed.
    if (waves.size() > entry.at("stops").size()) throw std::runtime_error("more waves than stops");
    json spawns = json::array();
    for (size_t i = 0; i < waves.size(); ++i) {
      // A stop at 640 with an offset of 200 spawns its wave at 840.
      double x = entry.at("stops").at(i).get<double>() + spawnOffsetX;
      spawns.push_back(placement(number(x), number(spawnY), waves[i].get<int>()));
    }
    level["spawn_points"] = spawns;
  }
  if (entry.contains("boss")) {
    const json& boss = entry.at("boss");
    level["bosses"] = json::array({placement(number(boss.at("x")), number(boss.at("y")), boss.at("type").get<int>())});
  }
  return json{{"level", level}};
}

std::string levelFileName(const json& entry) {
  char name[64];
  std::snprintf(name, sizeof name, "level_%d_%d.json", entry.at("chapter").get<int>(), entry.at("place").get<int>());
  return name;
}

}  // namespace

bool LevelWriter::run(const std::string& sourcePath, const std::string& outDir, std::string& error) {
  std::string text;
  if (!readWholeFile(sourcePath, text, error)) return false;
  // Missing keys, wrong value types and the wave check all surface as exceptions, which the
  // handler below turns into an error naming the source file.
  try {
    json source = json::parse(text);
    double spawnOffsetX = source.at("spawnOffsetX").get<double>();
    double spawnY = source.at("spawnY").get<double>();
    json maps = json::array();
    for (const json& entry : source.at("levels")) {
      std::string bytes = levelFile(entry, spawnOffsetX, spawnY).dump(1) + "\n";
      if (!writeWholeFile(outDir + "/" + levelFileName(entry), bytes, error)) return false;
      maps.push_back(json{{"name", entry.at("name")}, {"requireSocial", entry.value("requireSocial", 0)}});
    }
    const std::string key = brawlvex::settings::kScrambleKey;
    std::string catalogue = json{{"maps", maps}}.dump();
    // Highest level 1, music on, effects on, not shared, no level played yet.
    std::string save = "1$1$1$0$-1";
    // The save is written only after the catalogue has succeeded, with the same key.
    return writeWholeFile(outDir + "/maps.dat", scramble(catalogue, key), error) &&
           writeWholeFile(outDir + "/user.dat", scramble(save, key), error);
  } catch (const std::exception& e) {
    error = sourcePath + ": " + e.what();
    return false;
  }
}

}  // namespace media
