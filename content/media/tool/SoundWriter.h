// Writes every effect and music loop as sounds/sound-<id>.mp3: rendered to 16-bit PCM, then
// encoded by the `lame` program.
#pragma once

#include <string>

#include "AudioBuffer.h"

namespace media {

class SoundWriter {
 public:
  static bool writeAll(const std::string& outDir, const std::string& lamePath, std::string& error);
  // The RIFF/WAVE bytes of `buffer` as 16-bit mono PCM.
  static std::string waveBytes(const AudioBuffer& buffer);
};

}  // namespace media
