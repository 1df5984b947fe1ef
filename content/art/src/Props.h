// Street pieces and thrown things the gallery browses: doors and walls, floor spikes, a fire
// hydrant's spray, weapons and projectiles; and the ground cut used by the sinking boss.
#pragma once

#include <vector>

#include "Clip.h"

namespace art {

std::vector<Kind> drawProps();

// The picture pushed `depth` (0 to 1) of its height into the ground: everything below the ground
// line is cut away and a ring of loose earth marks the hole.
Image sinkIntoGround(const Image& figure, float depth);

}  // namespace art
