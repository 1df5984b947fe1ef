// The kinds on wheels: the biker on his motorbike, the forklift with its driver, and the tank the
// gallery shows. Wheels turn from frame to frame; the riders are figures like everyone else.
#pragma once

#include <vector>

#include "Clip.h"

namespace art {

std::vector<Kind> drawMachines();

}  // namespace art
