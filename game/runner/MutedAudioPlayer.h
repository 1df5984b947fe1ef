// --mute: stands in front of the platform's audio player, passes every call on, and keeps both
// volumes at 0 whatever the game's options set.
#pragma once

#include "engine/AudioPlayer.h"

class MutedAudioPlayer : public engine::AudioPlayer {
 public:
  // `inner` is the backend's player; the backend keeps it alive.
  explicit MutedAudioPlayer(engine::AudioPlayer& inner);

  void preloadBackgroundMusic(const std::string& file) override { inner_.preloadBackgroundMusic(file); }
  void playBackgroundMusic(const std::string& file, bool loop) override { inner_.playBackgroundMusic(file, loop); }
  void stopBackgroundMusic(bool releaseData) override { inner_.stopBackgroundMusic(releaseData); }
  void pauseBackgroundMusic() override { inner_.pauseBackgroundMusic(); }
  void resumeBackgroundMusic() override { inner_.resumeBackgroundMusic(); }
  bool isBackgroundMusicPlaying() const override { return inner_.isBackgroundMusicPlaying(); }
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  void setBackgroundMusicVolume(float volume) override { musicVolume_ = volume; }
  void preloadEffect(const std::string& file) override { inner_.preloadEffect(file); }
  void unloadEffect(const std::string& file) override { inner_.unloadEffect(file); }
  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
    return inner_.playEffect(file, loop, pitch, pan, gain);
  }
  void pauseEffect(unsigned handle) override { inner_.pauseEffect(handle); }
  void resumeEffect(unsigned handle) override { inner_.resumeEffect(handle); }
  void stopEffect(unsigned handle) override { inner_.stopEffect(handle); }
  void pauseAllEffects() override { inner_.pauseAllEffects(); }
  void resumeAllEffects() override { inner_.resumeAllEffects(); }
  void stopAllEffects() override { inner_.stopAllEffects(); }
  float getEffectsVolume() const override { return effectsVolume_; }
  void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

 private:
  engine::AudioPlayer& inner_;
  // What the game believes the volumes are; the inner player stays at 0.
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};
