// The audio player on SDL2_mixer: one music stream and up to 32 effect channels. Without an audio
// device (or when muted) it runs silently: every call is accepted and the play state is kept.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/AudioPlayer.h"

namespace engine {
namespace sdl {

class SdlAudioPlayer : public AudioPlayer {
 public:
  // Opens the device unless `mute`; failure to open leaves the player silent (said once on stderr).
  explicit SdlAudioPlayer(bool mute);
  ~SdlAudioPlayer() override;
  SdlAudioPlayer(const SdlAudioPlayer&) = delete;
  SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

  bool isSilent() const { return !open_; }

  void preloadBackgroundMusic(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }
  void setBackgroundMusicVolume(float volume) override;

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
  void setEffectsVolume(float volume) override;

 private:
  static std::string resolve(const std::string& file);
  Mix_Music* music(const std::string& path);
  Mix_Chunk* chunk(const std::string& path);
  // The channel still playing `handle`, or -1.
  int channelOf(unsigned handle) const;

  bool open_ = false;
  std::map<std::string, Mix_Music*> musics_;  // owned, freed in the destructor
  std::map<std::string, Mix_Chunk*> chunks_;  // owned
  std::string currentMusic_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  std::map<int, unsigned> channelHandles_;  // channel → handle of what it plays
  unsigned nextHandle_ = 1;
};

}  // namespace sdl
}  // namespace engine
