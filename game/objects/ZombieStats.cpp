/*
 * Keeps the fighting figures of the enemies in one constant table and finds a row by type name.
 * rows() builds the table on its first call and keeps it until the program ends, so the references
 * that forType() returns stay valid and nothing is copied. The search is linear and compares whole
 * names, case included.
 */
#include "game/objects/ZombieStats.h"

#include <algorithm>

const std::vector<ZombieStats::Row>& ZombieStats::rows() {
  // clang-format off
  static const std::vector<Row> table = {
      //  types                                                            shadow         w /   h   aX/w aX  aY  HP   str vit run
      {{"laser_nerd", "pistol_cop", "rifle_man"},                          "shadow2.png", 0.25, 0,  4,   0,  5,  100, 12, 4,  60},
      {{"forklift", "biker"},                                              "shadow3.png", 2,    1,  0,   0,  0,  0,   15, 0,  100},
      {{"guard_big", "man_big", "gorilla"},                                "shadow2.png", 1.9,  40, 0,   8,  5,  100, 14, 8,  50},
      {{"axe_fireman", "baseball_batter", "baton_cop", "ninja", "worker"}, "shadow2.png", 1,    40, 0,   70, 5,  100, 12, 4,  60},
      {{"runner", "agent"},                                                "shadow2.png", 2,    40, 0,   5,  5,  100, 12, 4,  90},
      {{"boss1"},                                                          "shadow3.png", 2,    50, 0,   30, 5,  300, 15, 8,  60},
      {{"boss2", "boss3", "boss4"},                                        "shadow3.png", 2,    40, 0,   5,  5,  300, 15, 8,  100},
      {{"boss5"},                                                          "shadow3.png", 2,    40, 0,   5,  5,  500, 16, 9,  100},
      {{},                                                                 "shadow2.png", 2,    40, 0,   5,  5,  100, 12, 4,  60},
  };
  // clang-format on
  return table;
}

// "boss3" fails to match six rows and stops at the seventh, which gives 300 HP and a run velocity
// of 100.
const ZombieStats::Row& ZombieStats::forType(const std::string& type) {
  const std::vector<Row>& table = rows();
  for (const Row& row : table) {
    if (std::find(row.types.begin(), row.types.end(), type) != row.types.end()) return row;
  }
  // The row with no types can match no name, so it is reached only here and must stay last.
  return table.back();
}
