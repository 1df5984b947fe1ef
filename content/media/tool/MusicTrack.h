// One chiptune loop described as data: tempo, key, chord progression, and the patterns its bass and
// drums repeat each bar. The melody is composed from `seed` over the chords (see MusicComposer).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace media {

struct MusicTrack {
  int id;
  const char* mood;
  double bpm;
  int rootNote;                // MIDI note of the key's tonic, in the melody's octave
  std::array<int, 7> scale;    // semitones of the seven degrees above the tonic
  std::vector<int> chords;     // scale degree of each bar's chord, repeated over the track
  int bars;                    // the loop's length
  uint32_t seed;               // the melody's seed: another seed, another tune
  double density;              // 0..1: how busy the melody is
  double leadDuty;             // pulse width of the melody voice
  bool arpeggio;               // a quiet chord arpeggio under the melody
  // Sixteen steps per bar. Bass: '0' '1' '2' chord tones, 'o' the root an octave up, '-' hold, '.' rest.
  // Drums: 'x' hit ('o' an open hat), '.' rest.
  const char* bass;
  const char* kick;
  const char* snare;
  const char* hat;
};

class MusicTracks {
 public:
  static const std::vector<MusicTrack>& all();
};

}  // namespace media
