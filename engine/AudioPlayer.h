// The audio player the game talks to: one background music track and any number of effects.
// Files are content names or full paths. Volumes run from 0.0 to 1.0.
#pragma once

#include <string>

namespace engine {

class AudioPlayer {
 public:
  // The player installed by the backend (a silent recorder until one is installed).
  static AudioPlayer& getInstance();
  // Installs `player` (not owned; it must outlive its use). nullptr restores the default.
  static void setInstance(AudioPlayer* player);

  virtual ~AudioPlayer() = default;

  virtual void preloadBackgroundMusic(const std::string& file) = 0;
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  // Stops the music; with `releaseData` its decoded data is dropped too.
  virtual void stopBackgroundMusic(bool releaseData) = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual float getBackgroundMusicVolume() const = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;

  virtual void preloadEffect(const std::string& file) = 0;
  virtual void unloadEffect(const std::string& file) = 0;
  // Returns a handle (never 0) for pausing, resuming or stopping that playback.
  virtual unsigned playEffect(const std::string& file, bool loop, float pitch = 1.0f, float pan = 0.0f,
                              float gain = 1.0f) = 0;
  virtual void pauseEffect(unsigned handle) = 0;
  virtual void resumeEffect(unsigned handle) = 0;
  virtual void stopEffect(unsigned handle) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual float getEffectsVolume() const = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
