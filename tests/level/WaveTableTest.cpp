// The wave table's shape: one wave per spawn type 2..75, 306 entries, the per-name counts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/level/WaveTable.h"

namespace {

// Ties position to type: index i holds type i + 2, so index 0 is type 2 and index 73 is type 75. A
// gap, a duplicate or an unsorted row fails at the first shifted index.
TEST(WaveTableTest, HasOneWaveForEachTypeFromTwoToSeventyFive) {
  const auto& waves = WaveTable::all();
  ASSERT_EQ(waves.size(), 74u);
  std::size_t entries = 0;
  for (std::size_t i = 0; i < waves.size(); ++i) {
    EXPECT_EQ(waves[i].type, static_cast<int>(i) + 2);
    EXPECT_GE(waves[i].entries.size(), 2u);
    EXPECT_LE(waves[i].entries.size(), 6u);
    for (const auto& e : waves[i].entries) {
      // Both ends of the dy range are allowed; wave 3 below has an entry at exactly -80.
      EXPECT_GE(e.dy, -150) << waves[i].type;
      EXPECT_LE(e.dy, -80) << waves[i].type;
    }
    entries += waves[i].entries.size();
  }
  EXPECT_EQ(entries, 306u);
}

// The counts add up to the 306 entries checked above, so adding or removing an entry means
// changing both tests. Map equality also compares the keys, so a misspelt or new name fails too.
TEST(WaveTableTest, CountsEntriesPerEnemyName) {
  std::map<std::string, int> counts;
  for (const auto& w : WaveTable::all())
    for (const auto& e : w.entries) ++counts[e.type];
  const std::map<std::string, int> expected = {
      {"guard", 28},     {"coder", 4},       {"golfer", 3},     {"laser_nerd", 25},  {"guard_big", 22},
      {"fist_cop", 7},   {"pistol_cop", 9},  {"runner", 25},    {"baton_cop", 6},    {"biker", 11},
      {"fist_fireman", 8}, {"axe_fireman", 4}, {"riot_cop", 33}, {"forklift", 8},     {"worker", 5},
      {"gorilla", 10},   {"fist_man", 5},    {"rifle_man", 20}, {"baseball_batter", 1}, {"man_big", 21},
      {"mime", 6},       {"zombie", 18},     {"agent", 20},     {"ninja", 7}};
  EXPECT_EQ(counts, expected);
}

TEST(WaveTableTest, LooksUpByTypeAndHasNothingOutsideTheRange) {
  const auto& three = WaveTable::wave(3);
  // The size is asserted first because indexing a shorter wave would be undefined.
  ASSERT_EQ(three.size(), 3u);
  EXPECT_STREQ(three[2].type, "guard");
  EXPECT_EQ(three[2].dx, -200);
  EXPECT_EQ(three[2].dy, -80);

  const auto& bikers = WaveTable::wave(26);
  ASSERT_EQ(bikers.size(), 5u);
  EXPECT_EQ(bikers.front().dx, 300);
  EXPECT_EQ(bikers.back().dx, 700);

  EXPECT_STREQ(WaveTable::wave(75).back().type, "riot_cop");
  // 1 and 76 are the nearest types on either side of the range.
  for (int type : {-1, 0, 1, 76, 1000}) EXPECT_TRUE(WaveTable::wave(type).empty()) << type;
}

}  // namespace
