// The chiptune voices every sound is made of: pulse, triangle, sine and noise oscillators with a
// pitch glide, an attack/decay/sustain/release envelope and a one-pole colour filter.
#pragma once

#include <cstddef>
#include <cstdint>

#include "AudioBuffer.h"

namespace media {

enum class Wave { Pulse, Triangle, Sine, Noise, Saw };

struct Tone {
  Wave wave = Wave::Pulse;
  double duty = 0.5;        // pulse only: high part of the period
  double startHz = 440.0;   // pitch at the start; for noise, the clock rate of the shift register
  double endHz = 440.0;     // pitch at the end: an exponential glide between the two
  double attack = 0.002;    // seconds
  double decay = 0.05;      // seconds to fall from full to `sustain`
  double sustain = 0.6;     // level held until the release
  double release = 0.02;    // seconds after the note's length
  double volume = 0.5;
  double lowpassHz = 0.0;   // 0: no low-pass
  double highpassHz = 0.0;  // 0: no high-pass
  double bandStartHz = 0.0;  // > 0: a resonant band-pass whose centre glides from start to end
  double bandEndHz = 0.0;
  double bandQ = 4.0;
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;  // in semitones
};

class Synth {
 public:
  // Renders one note of `tone` lasting `seconds` (plus its release) from `startSeconds` into `out`.
  static void play(AudioBuffer& out, double startSeconds, double seconds, const Tone& tone);
  static double midiHz(double note);
};

}  // namespace media
