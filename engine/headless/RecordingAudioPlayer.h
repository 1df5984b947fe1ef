// A silent audio player that records every call as text, in order:
//   "preloadMusic F", "playMusic F" / "playMusic F loop", "stopMusic" / "stopMusic release",
//   "pauseMusic", "resumeMusic", "musicVolume V" (only when the volume changes; V with 2 decimals),
//   "preloadEffect F", "unloadEffect F", "playEffect F" / "playEffect F loop", "pauseEffect H",
//   "resumeEffect H", "stopEffect H", "pauseAllEffects", "resumeAllEffects", "stopAllEffects",
//   "effectsVolume V" (only on change).
// F is the file as a content name: a full path inside a content search path is shortened to the
// part after it (".../content/sounds/sound-1003.mp3" → "sounds/sound-1003.mp3").
// It keeps the play state so that isBackgroundMusicPlaying answers like a real player.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/AudioPlayer.h"
#include "engine/headless/CallRecorder.h"

namespace engine {

class RecordingAudioPlayer : public AudioPlayer {
 public:
  CallRecorder& recorder() { return recorder_; }

  void preloadBackgroundMusic(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  // The game asserts both volumes every frame; only a change is recorded.
  void setBackgroundMusicVolume(float volume) override {
    volume = clampVolume(volume);
    if (volume != musicVolume_) recordMusicVolume(volume);
  }

  void preloadEffect(const std::string& file) override;
  void unloadEffect(const std::string& file) override;
  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void pauseEffect(unsigned handle) override;
  void resumeEffect(unsigned handle) override;
  void stopEffect(unsigned handle) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  float getEffectsVolume() const override { return effectsVolume_; }
  void setEffectsVolume(float volume) override {
    volume = clampVolume(volume);
    if (volume != effectsVolume_) recordEffectsVolume(volume);
  }

  // The content name of a file as recorded (see above).
  static std::string contentName(const std::string& file);

 private:
  static float clampVolume(float volume) { return volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
  void recordMusicVolume(float volume);
  void recordEffectsVolume(float volume);
  // The texts of the play calls for one file, made when first needed.
  struct PlayTexts {
    std::string effect[2];  // [loop]
    std::string music[2];
  };
  // "<verb> F" or "<verb> F loop" for `file`: the same few sounds play all the time, so each
  // text is built once per state of the search paths.
  const std::string& playText(const std::string& file, bool music, bool loop);

  // Sound files share their long directory part and differ near the end, so only the end is hashed.
  struct FileEndHash {
    std::size_t operator()(const std::string& file) const;
  };

  CallRecorder recorder_;
  std::unordered_map<std::string, PlayTexts, FileEndHash> playTexts_;
  unsigned playTextsForSearchPaths_ = 0;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  unsigned nextHandle_ = 1;
};

}  // namespace engine
