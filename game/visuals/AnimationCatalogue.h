// The animation catalogue: the state names the game knows, longest first, so that an animation
// of an animation file is registered under the longest state name its own name contains
// ("frenzy_attack_1" before "attack_1" before "attack").
#pragma once

#include <vector>

#include "game/visuals/FaceState.h"

// The list owns one reference on each entry (the game model keeps it for the whole run).
using AnimationList = std::vector<FaceState*>;

class AnimationCatalogue {
 public:
  AnimationCatalogue() = delete;

  struct Entry {
    const char* stateName;
    bool loop;
  };
  // The 62 entries in the order they are appended, before sorting.
  static const std::vector<Entry>& entries();

  // Appends a new record for every entry, then sorts the whole list by name length.
  static void load(AnimationList& list);
  // Exchange sort by decreasing name length: each position takes any longer name found after it,
  // so equal lengths are never swapped with each other and the order is fixed.
  static void sortByNameLength(AnimationList& list);
  // Drops the list's references and empties it.
  static void clear(AnimationList& list);
};
