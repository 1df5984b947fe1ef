/*
 * Builds the list of animation states from a fixed table and puts the longest names first. load()
 * creates one FaceState per entry and sorts the whole list; clear() gives back the references that
 * load() created. The order matters to name matching, since short names such as "hit" also occur
 * inside longer ones such as "hit_flash".
 */
#include "game/visuals/AnimationCatalogue.h"

#include <utility>

const std::vector<AnimationCatalogue::Entry>& AnimationCatalogue::entries() {
  // The order of entries affects the sorted order of names with equal length, so moving a row can
  // change which of them comes first.
  static const std::vector<Entry> table = {
      {"idle", true},           {"run", true},           {"attack", false},          {"jump", true},
      {"die", true},            {"shoot", false},        {"hit_high", false},        {"hit_low", false},
      {"ko", false},            {"get_up", false},       {"drive", true},            {"spin", true},
      {"dash", true},           {"block", false},        {"spawn_up", false},        {"spawn_down", false},
      {"head1", true},          {"head2", true},         {"wall1_idle", true},       {"wall2_idle", true},
      {"wall3_idle", true},     {"door1_idle", true},    {"door1_open", false},      {"door1_close", false},
      {"door2_idle", true},     {"door2_open", false},   {"door2_close", false},     {"door3_idle", true},
      {"door3_open", false},    {"door3_close", false},  {"blood", true},            {"bomb_beacon", true},
      {"explosion", false},     {"eye_flash", true},     {"ground_explosion", true}, {"hit_flash", true},
      {"hit_flash2", false},    {"shadow", true},        {"stars", true},            {"wall_explosion", true},
      {"eye_laser", true},      {"grenade", true},       {"attack2", true},          {"hit", false},
      {"aerial_attack", false}, {"attack_1", false},     {"attack_2", false},        {"attack_3", false},
      {"attack_4", false},      {"attack_5", false},     {"frenzy_attack_1", false}, {"frenzy_attack_2", false},
      {"frenzy_attack_3", false}, {"frenzy_attack_4", false}, {"frenzy_attack_5", false}, {"bullet", true},
      {"fire_left", true},      {"fire_right", true},    {"water_point", true},      {"water_spray", true},
      {"frags", true},          {"spawn", true},
  };
  return table;
}

void AnimationCatalogue::load(AnimationList& list) {
  // The reference from new passes to the list. Loading into a list that is already filled adds
  // every state again, so clear() it first.
  for (const Entry& entry : entries()) list.push_back(new FaceState(entry.stateName, entry.loop));
  sortByNameLength(list);
}

void AnimationCatalogue::sortByNameLength(AnimationList& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      // This is not a stable sort: "die", "hit", "jump" becomes "jump", "hit", "die", because
      // "jump" trades places with "die". Another algorithm could order equal lengths differently.
      // Only pointers move, so reference counts are untouched.
      if (list[i]->getStateName().size() < list[j]->getStateName().size()) std::swap(list[i], list[j]);
    }
  }
}

void AnimationCatalogue::clear(AnimationList& list) {
  for (FaceState* state : list) state->release();
  list.clear();
}
