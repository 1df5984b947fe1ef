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

  virtual int getSoundId() const;
  virtual void setSoundId(int id);
  virtual bool isLoop() const;
  virtual void setLoop(bool loop);
  virtual float getFadeTime() const;
  virtual void setFadeTime(float seconds);
  virtual int getSoundType() const;
  virtual void setSoundType(int type);
  virtual int getCmdType() const;
  virtual void setCmdType(int type);
  virtual float getTimeout() const;
  virtual void setTimeout(float seconds);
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
