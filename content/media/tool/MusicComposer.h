// Turns a MusicTrack into samples: a seeded melody over the chords, the bass and drum patterns, and
// an optional arpeggio, rendered into a looping buffer so the end runs into the start.
#pragma once

#include "AudioBuffer.h"
#include "MusicTrack.h"

namespace media {

class MusicComposer {
 public:
  static double lengthSeconds(const MusicTrack& track);
  static AudioBuffer render(const MusicTrack& track);
};

}  // namespace media
