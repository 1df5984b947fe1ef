// The game's sound effects, ids 1001 to 1013, each a short recipe of synthesised voices.
#pragma once

#include <vector>

#include "AudioBuffer.h"

namespace media {

struct SoundEffect {
  int id;
  const char* what;
  double seconds;
  void (*render)(AudioBuffer& out);
};

class SoundEffects {
 public:
  static const std::vector<SoundEffect>& all();
};

}  // namespace media
