// An animation as the animation files describe it: a state name, a frame rate and the frames, each
// a sprite-frame name with its length in frames. A frame with a picture is drawn by the kind that
// owns the clip; one without refers to a frame drawn elsewhere under that name.
#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace art {

struct ClipFrame {
  std::string name;
  Image picture;
  float duration = 1.f;
};

struct Clip {
  std::string state;
  float fps = 10.f;
  std::vector<ClipFrame> frames;

  float seconds() const {
    float total = 0;
    for (const ClipFrame& f : frames) total += f.duration;
    return total / fps;
  }
};

// One object kind: the key of its animation file and its clips in file order.
struct Kind {
  std::string key;
  std::vector<Clip> clips;
  // Frames the kind draws for the code to name directly (numbered patterns), not in its file.
  std::vector<ClipFrame> extras;
};

}  // namespace art
