#include "game/sound/SoundCommand.h"

SoundCommand* SoundCommand::create() {
  SoundCommand* command = new SoundCommand();
  if (!command->init()) {
    delete command;
    return nullptr;
  }
  command->autorelease();
  return command;
}

SoundCommand::~SoundCommand() = default;

int SoundCommand::getSoundId() const { return soundId; }
void SoundCommand::setSoundId(int id) { soundId = id; }
bool SoundCommand::isLoop() const { return loop; }
void SoundCommand::setLoop(bool value) { loop = value; }
float SoundCommand::getFadeTime() const { return fadeTime; }
void SoundCommand::setFadeTime(float seconds) { fadeTime = seconds; }
int SoundCommand::getSoundType() const { return soundType; }
void SoundCommand::setSoundType(int type) { soundType = type; }
int SoundCommand::getCmdType() const { return cmdType; }
void SoundCommand::setCmdType(int type) { cmdType = type; }
float SoundCommand::getTimeout() const { return timeout; }
void SoundCommand::setTimeout(float seconds) { timeout = seconds; }

bool SoundCommand::init() {
  soundId = -1;
  loop = false;
  fadeTime = 0;
  soundType = 0;
  cmdType = 0;
  timeout = 0;
  return true;
}
