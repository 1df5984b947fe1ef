// Writes a kind's clips as its animation file, and knows how the game pairs an animation's name
// with a state: the longest state name the animation's name contains wins.
#pragma once

#include <string>

#include "Clip.h"

namespace art {

// The animation's name in the file: the key in capitals (so that a key such as "runner" cannot be
// mistaken for a state it contains) and the state.
std::string animationName(const std::string& key, const std::string& state);
// The state the game gives an animation of this name, or "" when it gives none.
std::string stateForAnimation(const std::string& name);

std::string animationFile(const Kind& kind);

}  // namespace art
