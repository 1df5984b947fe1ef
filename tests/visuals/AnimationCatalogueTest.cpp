/*
 * Loads the animation catalogue into a list and checks the result in two passes. The first
 * compares the order of the state names with a written-out list, and the second looks up each loop
 * flag by name and compares it with the table the list was loaded from. Adding or renaming a state
 * means updating both the expected names and the count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/visuals/AnimationCatalogue.h"

TEST(AnimationCatalogue, SortedLongestFirstKeepingOrderAmongEqualLengths) {
  AnimationList list;
  AnimationCatalogue::load(list);
  std::vector<std::string> names;
  for (const FaceState* state : list) names.push_back(state->getStateName());
  const std::vector<std::string> expected = {
      "ground_explosion", "frenzy_attack_1", "frenzy_attack_2", "frenzy_attack_3", "frenzy_attack_4",
      "frenzy_attack_5", "wall_explosion", "aerial_attack", "door1_close", "door2_close", "door3_close",
      "bomb_beacon", "water_point", "water_spray", "door1_idle", "hit_flash2", "door1_open", "spawn_down",
      "door2_idle", "door2_open", "wall1_idle", "door3_idle", "door3_open", "fire_right", "wall2_idle",
      "wall3_idle", "eye_flash", "fire_left", "explosion", "eye_laser", "hit_flash", "attack_1", "attack_2",
      "attack_3", "attack_4", "attack_5", "hit_high", "spawn_up", "hit_low", "grenade", "attack2", "attack",
      "get_up", "shadow", "bullet", "stars", "head1", "head2", "block", "shoot", "blood", "drive", "frags",
      "spawn", "jump", "idle", "spin", "dash", "die", "run", "hit", "ko"};
  EXPECT_EQ(names, expected);

  // Sorting moves records, it does not mix up their loop flags.
  std::map<std::string, bool> loops;
  for (const FaceState* state : list) loops[state->getStateName()] = state->isLoop();
  // The map is keyed by name, so a count of 62 also shows that no two states share one.
  ASSERT_EQ(loops.size(), 62u);
  for (const AnimationCatalogue::Entry& entry : AnimationCatalogue::entries())
    EXPECT_EQ(loops.at(entry.stateName), entry.loop) << entry.stateName;
  EXPECT_TRUE(loops.at("idle"));
  EXPECT_FALSE(loops.at("attack_1"));
  EXPECT_TRUE(loops.at("attack2"));
  EXPECT_FALSE(loops.at("explosion"));
  EXPECT_TRUE(loops.at("ground_explosion"));
  // The list holds a reference on each state, which clear() gives back as it empties the list.
  AnimationCatalogue::clear(list);
  EXPECT_TRUE(list.empty());
}
