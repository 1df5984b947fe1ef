// The people and machines of the game: each kind's look, how it moves and which states it has,
// drawn into clips ready for a sprite sheet and an animation file.
#pragma once

#include <vector>

#include "Clip.h"

namespace art {

// The hero, the street enemies, the bosses and the kinds only the gallery shows (not "fx").
std::vector<Kind> drawCast();

}  // namespace art
