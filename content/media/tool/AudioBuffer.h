// A mono float sample buffer that the synthesiser mixes into. A looping buffer wraps writes past its
// end round to its start, so a music loop joins without a click.
#pragma once

#include <cstddef>
#include <vector>

namespace media {

class AudioBuffer {
 public:
  static constexpr int kRate = 44100;

  AudioBuffer(double seconds, bool looping);

  size_t size() const { return samples_.size(); }
  bool looping() const { return looping_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `value` at sample `index`; past the end it wraps (looping) or is dropped.
  void add(size_t index, float value);
  // Scales the whole buffer so its loudest sample is `peak`, after a soft clip.
  void normalise(float peak);

 private:
  std::vector<float> samples_;
  bool looping_;
};

}  // namespace media
