// The fixed enemy waves: which enemies a spawn point of a given type brings, and where.
#pragma once

#include <vector>

class WaveTable {
 public:
  struct Entry {
    const char* type;  // enemy type name
    float dx;          // offset from the spawn point; positive is ahead, towards the level's end
    float dy;
  };
  struct Wave {
    int type;  // spawn type
    std::vector<Entry> entries;
  };

  WaveTable() = delete;

  // The enemies of spawn type `type`; empty for a type without a wave.
  static const std::vector<Entry>& wave(int type);
  // Every wave, by rising spawn type.
  static const std::vector<Wave>& all();
};
