/*
 * Builds a track by playing its layers one after another into a single looping buffer: drums,
 * bass, the arpeggio if wanted, then the melody, with one level adjustment at the end. The layers
 * share a Timing that turns a bar and sixteenth into seconds, and the pitched ones find their
 * notes through noteOf from the bar's chord. The melody draws from one TuneRandom, so adding,
 * dropping or reordering a draw changes the tune from there on.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Synth.h"

namespace media {
namespace {

constexpr int kStepsPerBar = 16;
constexpr int kMotifBars = 2;
constexpr int kMotifSteps = kStepsPerBar * kMotifBars;
// Offsets are scale steps, not semitones: 0, 2, 4 are root, third and fifth, -3 is the fifth
// below, and 7 and 9 are the root and third an octave up.
constexpr int kChordOffsets[] = {-3, 0, 2, 4, 7, 9};  // chord tones around the chord's root degree

// The melody's own small generator: the same seed gives the same tune on every machine.
class TuneRandom {
 public:
  // A zero state would stay zero through every shift and XOR, so seed 0 becomes 1.
  explicit TuneRandom(uint32_t seed) : state_(seed ? seed : 1u) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double unit() { return (next() % 10000u) / 10000.0; }
  // Both ends are included: between(-2, 2) takes the remainder by 5 and gives -2 to 2. `high` must
  // not be below `low`.
  int between(int low, int high) { return low + static_cast<int>(next() % static_cast<uint32_t>(high - low + 1)); }

 private:
  uint32_t state_;
};

// A melody note relative to the bar's chord: `degree` scale steps above the chord's root.
struct MotifNote {
  int step;
  int length;
  int degree;
};

// The strict comparison gives ties to the lower offset: degree 3 lies between 2 and 4 and becomes
// 2.
int nearestChordTone(int degree) {
  int best = kChordOffsets[0];
  for (int offset : kChordOffsets)
    if (std::abs(offset - degree) < std::abs(best - degree)) best = offset;
  return best;
}

// The strongest beat is tested first because a multiple of 8 also passes the later tests. At
// density 0.5 the chances are 0.95, 0.6, 0.4 and, on odd steps, 0.0625.
double onsetChance(int step, double density) {
  if (step % 8 == 0) return 0.95;
  if (step % 4 == 0) return 0.35 + 0.5 * density;
  if (step % 2 == 0) return 0.15 + 0.5 * density;
  return 0.25 * density * density;
}

// Two bars of melody: onsets favour the beats, the pitch walks by small steps and lands on chord
// tones on every beat, and the motif closes on a long chord tone so phrases breathe.
std::vector<MotifNote> composeMotif(TuneRandom& random, double density, bool closing) {
  std::vector<int> onsets;
  // The last four steps are kept out of the draw so that the closing note, always at step 28, has
  // a full beat to itself.
  for (int step = 0; step < kMotifSteps - 4; ++step)
    if (random.unit() < onsetChance(step, density)) onsets.push_back(step);
  onsets.push_back(kMotifSteps - 4);
  std::vector<MotifNote> notes;
  int degree = random.between(0, 1) ? 2 : 4;
  for (size_t i = 0; i < onsets.size(); ++i) {
    const int step = onsets[i];
    const int next = i + 1 < onsets.size() ? onsets[i + 1] : kMotifSteps;
    // The walk stays within the lowest and highest entries of kChordOffsets.
    degree = std::clamp(degree + random.between(-2, 2), -3, 9);
    if (step % 4 == 0) degree = nearestChordTone(degree);
    if (i + 1 == onsets.size()) degree = closing ? 0 : nearestChordTone(degree);
    // A note lasts until the next onset but at most eight sixteenths, so a longer gap ends in
    // silence.
    notes.push_back({step, std::min(next - step, 8), degree});
  }
  return notes;
}

// A motif answered: the same rhythm with its second bar re-pitched.
std::vector<MotifNote> vary(std::vector<MotifNote> motif, TuneRandom& random) {
  // Only steps 16 to 27 change. The first bar keeps the tune recognisable, and the note at step 28
  // keeps the ending that composeMotif chose.
  for (MotifNote& note : motif)
    if (note.step >= kStepsPerBar && note.step < kMotifSteps - 4)
      note.degree = nearestChordTone(std::clamp(note.degree + random.between(-3, 3), -3, 9));
  return motif;
}

int noteOf(const MusicTrack& track, int degree, int octave) {
  // The remainder of a negative degree is negative in C++, hence the added 7. Degree -3 wraps to 4
  // with octaves -1: the fifth, one octave down.
  const int wrapped = ((degree % 7) + 7) % 7;
  const int octaves = (degree - wrapped) / 7;
  return track.rootNote + track.scale[static_cast<size_t>(wrapped)] + 12 * (octaves + octave);
}

Tone leadTone(const MusicTrack& track, int note) {
  Tone t;
  t.wave = Wave::Pulse;
  t.duty = track.leadDuty;
  t.startHz = t.endHz = Synth::midiHz(note);
  t.attack = 0.004;
  t.decay = 0.12;
  t.sustain = 0.55;
  t.release = 0.03;
  t.volume = 0.2;
  t.vibratoHz = 5.5;
  t.vibratoDepth = 0.08;
  return t;
}

Tone simpleTone(Wave wave, double startHz, double endHz, double decay, double sustain, double volume) {
  Tone t;
  t.wave = wave;
  t.startHz = startHz;
  t.endHz = endHz;
  t.attack = 0.002;
  t.decay = decay;
  t.sustain = sustain;
  t.release = 0.015;
  t.volume = volume;
  return t;
}

struct Timing {
  double step;  // seconds per sixteenth
  // At 120 bpm a step is 0.125 s, so bar 1, step 4 is step 20 and starts at 2.5 s.
  double at(int bar, int step16) const { return (bar * kStepsPerBar + step16) * step; }
};

void renderMelody(AudioBuffer& out, const MusicTrack& track, const Timing& timing) {
  // The three motifs are composed up front and in this order, since each continues the same random
  // sequence.
  TuneRandom random(track.seed);
  const std::vector<MotifNote> a = composeMotif(random, track.density, false);
  const std::vector<MotifNote> b = composeMotif(random, std::min(1.0, track.density + 0.15), false);
  const std::vector<MotifNote> aClosing = vary(composeMotif(random, track.density, true), random);
  // Phrases of two bars in the form A B A A'; A' closes on the tonic so the loop comes home.
  const std::vector<MotifNote>* form[] = {&a, &b, &a, &aClosing};
  for (int bar = 0; bar < track.bars; ++bar) {
    const int phrase = bar / kMotifBars;
    // The last phrase takes the closing motif wherever it falls in the form. With 20 bars it is
    // phrase 9, which would otherwise be a B.
    const bool lastPhrase = phrase == (track.bars - 1) / kMotifBars;
    const std::vector<MotifNote>& motif = lastPhrase ? aClosing : *form[phrase % 4];
    // The progression repeats when the track is longer than it; it must hold at least one chord.
    const int chord = track.chords[static_cast<size_t>(bar) % track.chords.size()];
    // An odd bar plays steps 16 to 31 of the motif, moved back by 16 to count from its own start.
    // Degrees are relative to the chord, so one motif follows the harmony of both bars.
    const int firstStep = (bar % kMotifBars) * kStepsPerBar;
    for (const MotifNote& note : motif) {
      if (note.step < firstStep || note.step >= firstStep + kStepsPerBar) continue;
      const int pitch = noteOf(track, chord + note.degree, 0);
      const double start = timing.at(bar, note.step - firstStep);
      Synth::play(out, start, note.length * timing.step * 0.85, leadTone(track, pitch));
    }
  }
}

void renderBass(AudioBuffer& out, const MusicTrack& track, const Timing& timing) {
  for (int bar = 0; bar < track.bars; ++bar) {
    const int chord = track.chords[static_cast<size_t>(bar) % track.chords.size()];
    for (int step = 0; step < kStepsPerBar; ++step) {
      // A '-' was already counted into the note before it. One at the start of a bar stays silent,
      // because holds do not cross the bar line.
      const char c = track.bass[step];
      if (c == '-' || c == '.') continue;
      // In "0-----2-" the first note grows to six steps and the second to two.
      int length = 1;
      while (step + length < kStepsPerBar && track.bass[step + length] == '-') ++length;
      // Digits count in thirds: '1' is two scale steps above the root and '2' four, all two
      // octaves below the melody. 'o' is the root one octave higher than '0'.
      const int note = c == 'o' ? noteOf(track, chord, -1) : noteOf(track, chord + 2 * (c - '0'), -2);
      Synth::play(out, timing.at(bar, step), length * timing.step * 0.9,
                  simpleTone(Wave::Triangle, Synth::midiHz(note), Synth::midiHz(note), 0.2, 0.8, 0.42));
    }
  }
}

void renderArpeggio(AudioBuffer& out, const MusicTrack& track, const Timing& timing) {
  // Root, third, fifth, third: one round per beat, an octave above the melody's register.
  const int pattern[] = {0, 2, 4, 2};
  for (int bar = 0; bar < track.bars; ++bar) {
    const int chord = track.chords[static_cast<size_t>(bar) % track.chords.size()];
    for (int step = 0; step < kStepsPerBar; ++step) {
      const int note = noteOf(track, chord + pattern[step % 4], 1);
      Tone t = simpleTone(Wave::Pulse, Synth::midiHz(note), Synth::midiHz(note), 0.05, 0.2, 0.06);
      t.duty = 0.125;
      Synth::play(out, timing.at(bar, step), timing.step * 0.6, t);
    }
  }
}

void renderDrums(AudioBuffer& out, const MusicTrack& track, const Timing& timing) {
  Tone kick = simpleTone(Wave::Sine, 150, 40, 0.12, 0.0, 0.75);
  Tone snare = simpleTone(Wave::Noise, 20000, 16000, 0.12, 0.0, 0.32);
  snare.highpassHz = 700;
  Tone snareBody = simpleTone(Wave::Triangle, 200, 140, 0.06, 0.0, 0.25);
  Tone hat = simpleTone(Wave::Noise, 44100, 44100, 0.025, 0.0, 0.12);
  hat.highpassHz = 6000;
  Tone openHat = hat;
  openHat.decay = 0.14;
  for (int bar = 0; bar < track.bars; ++bar) {
    // Every fourth bar ends in a snare roll into the next phrase.
    const bool fill = bar % 4 == 3;
    for (int step = 0; step < kStepsPerBar; ++step) {
      const double at = timing.at(bar, step);
      if (track.kick[step] == 'x') Synth::play(out, at, 0.1, kick);
      // The roll fills steps 12 to 15. Joining it to the pattern with "or" keeps a written snare
      // there from sounding twice.
      const bool rolled = fill && step >= 12;
      if (track.snare[step] == 'x' || rolled) {
        Synth::play(out, at, 0.08, snare);
        Synth::play(out, at, 0.05, snareBody);
      }
      if (track.hat[step] == 'x') Synth::play(out, at, 0.02, hat);
      if (track.hat[step] == 'o') Synth::play(out, at, 0.1, openHat);
    }
  }
}

}  // namespace

double MusicComposer::lengthSeconds(const MusicTrack& track) { return track.bars * 4 * 60.0 / track.bpm; }

AudioBuffer MusicComposer::render(const MusicTrack& track) {
  AudioBuffer out(lengthSeconds(track), true);
  // A quarter of a beat, so sixteen steps make exactly the four beats a bar that lengthSeconds
  // counts.
  const Timing timing{60.0 / track.bpm / 4.0};
  renderDrums(out, track, timing);
  renderBass(out, track, timing);
  if (track.arpeggio) renderArpeggio(out, track, timing);
  renderMelody(out, track, timing);
  // Comes after every layer, so the voice volumes above only set the balance between them.
  out.normalise(0.85f);
  return out;
}

}  // namespace media
