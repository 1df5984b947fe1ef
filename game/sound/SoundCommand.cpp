/*
 * Starts commands with both type fields at 0, which matches no SOUND_ constant, so
 * SoundModel::execute ignores one left unset.
 */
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

bool SoundCommand::init() {
  soundId = -1;
  loop = false;
  fadeTime = 0;
  soundType = 0;
  cmdType = 0;
  timeout = 0;
  return true;
}
