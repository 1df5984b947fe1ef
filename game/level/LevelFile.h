// The contents of one level file: checkpoint stops, spawn points and the optional boss.
//
// Level files come from an attribute-style XML converter: every leaf is a string, attribute names
// start with '-', numbers are decimal text. Anything that does not have that shape is rejected as a
// whole, so a damaged file never yields half a level.
#pragma once

#include <optional>
#include <string>
#include <vector>

class LevelFile {
 public:
  struct Placement {
    int type = 0;
    float x = 0;
    float y = 0;
  };

  // Parses `text`; nullopt when it is not JSON or not of the level-file shape.
  static std::optional<LevelFile> parse(const std::string& text);

  const std::vector<float>& getStops() const { return stops; }
  const std::vector<Placement>& getSpawnPoints() const { return spawnPoints; }
  const std::optional<Placement>& getBoss() const { return boss; }

 private:
  std::vector<float> stops;
  std::vector<Placement> spawnPoints;
  std::optional<Placement> boss;
};
