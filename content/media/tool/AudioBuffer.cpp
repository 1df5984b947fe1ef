/*
 * Sums samples into a mono buffer, then soft-clips and scales the result in one final pass over
 * the whole mix.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace media {

AudioBuffer::AudioBuffer(double seconds, bool looping)
    : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), looping_(looping) {}

void AudioBuffer::add(size_t index, float value) {
  if (samples_.empty()) return;
  if (index >= samples_.size()) {
    if (!looping_) return;
    index %= samples_.size();
  }
  samples_[index] += value;
}

void AudioBuffer::normalise(float peak) {
  float loudest = 0.0f;
  for (float& s : samples_) {
    s = std::tanh(s);
    loudest = std::max(loudest, std::fabs(s));
  }
  // Silence has no peak to scale from; returning here avoids a division by zero.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples_) s *= gain;
}

}  // namespace media
