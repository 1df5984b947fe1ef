/*
 * Holds the fixed list of music loops as plain data, which the sound writer walks and the composer
 * turns into samples. Each row follows the field order of MusicTrack, so a new field there must be
 * placed in step here.
 */
#include "MusicTrack.h"

namespace media {
namespace {

// Each scale starts at 0 and rises within one octave; noteOf adds the octaves. Dorian is the minor
// with its sixth raised from 8 to 9, and harmonic minor raises the seventh from 10 to 11.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kPhrygian = {0, 1, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};

}  // namespace

const std::vector<MusicTrack>& MusicTracks::all() {
  // Built once, on the first call. Every pattern string needs sixteen characters, as the renderers
  // index all sixteen steps. Each length here is a multiple of its four chords, so the loop
  // restarts after a whole progression.
  static const std::vector<MusicTrack> table = {
      {10000, "boss fight: fast and tense", 172, 64, kPhrygian, {0, 1, 0, 6}, 24, 0xB055u, 0.85, 0.25, true,
       "0000o0000000o0o0", "x...x...x...x.x.", "....x.......x...", "x.x.x.x.x.x.x.x."},
      {10001, "calm", 84, 65, kMajor, {0, 5, 3, 4}, 12, 0xCA1Au, 0.35, 0.5, true,
       "0-----2-1-----2-", "x.......x.......", "........x.......", "x...x...x...x..."},
      {10002, "title: heroic", 132, 62, kMajor, {0, 4, 5, 3}, 16, 0x7171u, 0.6, 0.5, false,
       "0-0-o-0-0-0-o-2-", "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.xo"},
      {10003, "glass towers in the morning: bright and busy", 120, 67, kMajor, {0, 3, 1, 4}, 16, 0x1001u, 0.55,
       0.25, true, "0.0.2.0.o.0.2.1.", "x.....x.x.......", "....x.......x...", "x.xxx.xxx.xxx.xx"},
      {10004, "city streets at dusk: funky", 112, 69, kDorian, {0, 3, 0, 6}, 16, 0x2002u, 0.5, 0.5, false,
       "0..0o..0..0o.2.1", "x..x..x...x.....", "....x.......x..x", "x.x.x.x.x.x.x.x."},
      {10005, "harbour warehouses: heavy and rolling", 104, 62, kMinor, {0, 5, 2, 6}, 16, 0x3003u, 0.45, 0.5, true,
       "0-0-0-0-1-1-2-2-", "x.....x...x.....", "....x.......x...", "x...x.x.x...x.x."},
      {10006, "night district: eerie neon", 126, 61, kHarmonicMinor, {0, 3, 4, 0}, 16, 0x4004u, 0.5, 0.125, true,
       "0..00..02..20..o", "x.......x..x....", "....x.......x...", ".xx..xx..xx..xx."},
      {10007, "the agency: cold and driving", 144, 59, kMinor, {0, 5, 6, 0}, 20, 0x5005u, 0.7, 0.25, true,
       "00o000o000o000o0", "x...x...x...x...", "....x.......x...", "xxxxxxxxxxxxxxxx"},
  };
  return table;
}

}  // namespace media
