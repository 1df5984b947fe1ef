// Effects and small world pieces: shadows, hit flashes, blood, dizzy stars, explosions, the
// projectiles' pictures and the end-zone gate. The "fx" kind's clips name these frames.
#pragma once

#include "Clip.h"

namespace art {

// Every effect frame under the name the game asks for, plus the "fx" clips that use them.
Kind drawEffects();

}  // namespace art
