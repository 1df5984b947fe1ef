// One queued audio request: what to do with which sound, after how long, with what fade.
#pragma once

#include "engine/Ref.h"

inline constexpr int SOUND_TYPE_MUSIC = 1;
inline constexpr int SOUND_TYPE_EFFECT = 2;
inline constexpr int SOUND_TYPE_ALL_EFFECTS = 3;
inline constexpr int SOUND_TYPE_ALL = 4;

inline constexpr int SOUND_CMD_PLAY = 1;
inline constexpr int SOUND_CMD_STOP = 2;
inline constexpr int SOUND_CMD_PAUSE = 3;
inline constexpr int SOUND_CMD_RESUME = 4;

class SoundCommand : public engine::Ref {
 public:
  // A command with the defaults, in the release pool (the queue's reference keeps it).
  static SoundCommand* create();
  ~SoundCommand() override;

  // Read and set at every step of the queue for every waiting command: inline, not virtual.
  int getSoundId() const { return soundId; }
  void setSoundId(int id) { soundId = id; }
  bool isLoop() const { return loop; }
  void setLoop(bool value) { loop = value; }
  float getFadeTime() const { return fadeTime; }
  void setFadeTime(float seconds) { fadeTime = seconds; }
  int getSoundType() const { return soundType; }
  void setSoundType(int type) { soundType = type; }
  int getCmdType() const { return cmdType; }
  void setCmdType(int type) { cmdType = type; }
  float getTimeout() const { return timeout; }
  void setTimeout(float seconds) { timeout = seconds; }
  virtual bool init();

 private:
  SoundCommand() = default;

  int soundId = -1;
  bool loop = false;
  float fadeTime = 0;
  int soundType = 0;
  int cmdType = 0;
  float timeout = 0;
};
