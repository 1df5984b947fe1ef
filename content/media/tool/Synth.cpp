/*
 * Makes a note sample by sample: an oscillator follows the gliding pitch, then come the optional
 * band-pass, the low-pass, the high-pass and the envelope, and the result is added to the buffer.
 * Phase, noise and filter state start afresh in each call, so notes do not affect one another.
 */
#include "Synth.h"

#include <cmath>

namespace media {
namespace {

constexpr double kPi = 3.14159265358979323846;

double envelope(const Tone& t, double time, double length) {
  double level;
  if (time < t.attack) {
    level = time / t.attack;
  } else if (time < t.attack + t.decay) {
    level = 1.0 - (1.0 - t.sustain) * (time - t.attack) / t.decay;
  } else {
    level = t.sustain;
  }
  // The release scales whatever level the note has reached, so one that ends during its attack or
  // decay fades without a jump.
  if (time > length) level *= std::max(0.0, 1.0 - (time - length) / t.release);
  return level;
}

// A 15-bit shift register like the old sound chips': the same seed always gives the same hiss.
class NoiseSource {
 public:
  double next() {
    // The two lowest bits feed the top one. From state 1 the bit is 1 and the state becomes
    // 0x4000, whose low bit gives -1. The state must never be zero, or it would stay there.
    const uint16_t bit = ((state_ >> 0) ^ (state_ >> 1)) & 1u;
    state_ = static_cast<uint16_t>((state_ >> 1) | (bit << 14));
    return (state_ & 1u) ? 1.0 : -1.0;
  }

 private:
  uint16_t state_ = 1;
};

double onePoleCoefficient(double hz) { return 1.0 - std::exp(-2.0 * kPi * hz / AudioBuffer::kRate); }

}  // namespace

double Synth::midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void Synth::play(AudioBuffer& out, double startSeconds, double seconds, const Tone& tone) {
  const double total = seconds + tone.release;
  const size_t first = static_cast<size_t>(std::lround(startSeconds * AudioBuffer::kRate));
  const size_t count = static_cast<size_t>(std::lround(total * AudioBuffer::kRate));
  // A coefficient of 1 makes the low-pass copy its input, so it needs no branch in the loop.
  const double lowK = tone.lowpassHz > 0 ? onePoleCoefficient(tone.lowpassHz) : 1.0;
  const double highK = tone.highpassHz > 0 ? onePoleCoefficient(tone.highpassHz) : 0.0;
  // Both pitches must be above zero. Halfway through, a glide from 150 to 40 Hz is at about 77 Hz,
  // their geometric mean.
  const double glide = std::log(tone.endHz / tone.startHz);
  NoiseSource noise;
  double phase = 0.0, held = 0.0, low = 0.0, lowForHigh = 0.0;
  double bandLow = 0.0, bandPass = 0.0;  // state of the band-pass (a state-variable filter)
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / AudioBuffer::kRate;
    // Progress runs over the release too, so the pitch reaches endHz only as the sound dies away.
    const double progress = total > 0 ? time / total : 0.0;
    double hz = tone.startHz * std::exp(glide * progress);
    if (tone.vibratoDepth > 0) hz *= std::pow(2.0, tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoHz * time) / 12.0);
    const double previousPhase = phase;
    // Phase is accumulated rather than computed from time, which keeps the wave continuous while
    // the pitch moves.
    phase += hz / AudioBuffer::kRate;
    phase -= std::floor(phase);
    double v = 0.0;
    switch (tone.wave) {
      case Wave::Pulse: v = phase < tone.duty ? 1.0 : -1.0; break;
      case Wave::Triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case Wave::Sine: v = std::sin(2 * kPi * phase); break;
      case Wave::Saw: v = 2.0 * phase - 1.0; break;
      case Wave::Noise:
        if (phase < previousPhase || i == 0) held = noise.next();
        v = held;
        break;
    }
    if (tone.bandStartHz > 0) {
      const double centre = tone.bandStartHz * std::pow(tone.bandEndHz / tone.bandStartHz, progress);
      const double f = 2.0 * std::sin(kPi * centre / AudioBuffer::kRate);
      bandLow += f * bandPass;
      const double high = v - bandLow - bandPass / tone.bandQ;
      bandPass += f * high;
      v = bandPass / tone.bandQ * 2.0;
    }
    low += lowK * (v - low);
    v = low;
    if (highK > 0) {
      // The high-pass is the signal minus its own low-passed copy.
      lowForHigh += highK * (v - lowForHigh);
      v -= lowForHigh;
    }
    out.add(first + i, static_cast<float>(v * tone.volume * envelope(tone, time, seconds)));
  }
}

}  // namespace media
