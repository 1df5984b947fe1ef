// All music and effects: requests are queued as commands with an optional delay and music fade,
// and carried out on the engine's audio player by the per-frame step (run by the game model).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "game/sound/SoundCommand.h"
#include "game/sound/UGMap.h"


class SoundModel : public engine::Ref {
 public:
  static constexpr int kLoopingEffectsCapacity = 50;

  static SoundModel* getInstance();
  // Tests and tools only: drops the singleton and its queue; the next getInstance() builds a new one.
  static void resetInstance();
  // "sounds/sound-<id>.mp3".
  static std::string getSoundFilePath(int id);

  ~SoundModel() override;
  virtual void update(float dt);

  void playBackgroundMusic(int id, bool loop, float timeout, float fadeTime);
  void playEffect(int id, bool loop, float timeout);
  void stopBackgroundMusic(float t, bool fade);
  void stopEffect(int id, float t);
  void stopAllEffects(float t);
  void stopAllSounds(float t);
  void pauseBackgroundMusic(float t);
  void pauseEffect(int id, float t);
  void pauseAllEffects(float t);
  void pauseAllSounds(float t);
  void resumeBackgroundMusic(float t);
  void resumeEffect(int id, float t);
  void resumeAllEffects(float t);
  void resumeAllSounds(float t);

  void addCmd(int soundId, int soundType, int cmdType, bool loop, float timeout, float fadeTime);
  void addCmd(int soundId, int soundType, int cmdType, bool loop, float timeout);

  // The game model re-asserts both volumes every frame, so these are inline.
  float getBackgroundMusicVolume() const { return audioPlayer().getBackgroundMusicVolume(); }
  void setBackgroundMusicVolume(float volume) { audioPlayer().setBackgroundMusicVolume(volume); }
  float getEffectsVolume() const { return audioPlayer().getEffectsVolume(); }
  void setEffectsVolume(float volume) { audioPlayer().setEffectsVolume(volume); }

  // For tests and the trace: the state the step works on.
  int getCurrentMusicId() const { return currentMusicId; }
  std::size_t getQueueLength() const { return commands.size(); }
  const UGMap<int, int>& getLoopingEffects() const { return *loopingEffects; }

 private:
  SoundModel();
  // The player installed now (the backend may install one after the model exists).
  static engine::AudioPlayer& audioPlayer() { return engine::AudioPlayer::getInstance(); }
  // The content path of a sound, resolved once for the search paths in force (each effect that
  // plays asks again).
  const std::string& fullPath(int id);

  // The step's work when something is queued or a fade is to be undone.
  void stepQueue(float dt);
  void execute(SoundCommand* command);
  void playMusic(SoundCommand* command);
  void playOneEffect(SoundCommand* command);
  void stopMusic(SoundCommand* command);
  void stopOneEffect(SoundCommand* command);
  void stopEveryEffect(SoundCommand* command);
  void stopEverything(SoundCommand* command);
  void pauseMusic(SoundCommand* command);
  void pauseOneEffect(SoundCommand* command);
  void pauseEveryEffect(SoundCommand* command);
  void pauseEverything(SoundCommand* command);
  void resumeMusic(SoundCommand* command);
  void resumeOneEffect(SoundCommand* command);
  void resumeEveryEffect(SoundCommand* command);
  void resumeEverything(SoundCommand* command);
  void forgetLoopingEffects();

  std::map<int, std::string> resolvedPaths;
  unsigned resolvedForSearchPaths = 0;

  using Execution = void (SoundModel::*)(SoundCommand*);
  // [cmdType - 1][soundType - 1]
  static const Execution kExecutions[4][4];

  int currentMusicId = -1;
  float fadeElapsed = 0;
  float fadeDuration = 0;
  float fadeStartVolume = -1.0f;  // -1: no fade in progress
  std::unique_ptr<UGMap<int, int>> loopingEffects;  // sound id -> player handle
  std::vector<engine::Ptr<SoundCommand>> commands;  // in order of request
};
