// Puts the game's singletons back to a fresh process's state between benchmark runs, so that
// each run launches the game as the program would.
#pragma once

#include <cstdlib>

#include "engine/Director.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "game/model/GameModel.h"
#include "game/sound/SoundModel.h"

namespace bench {

inline void resetGame() {
  engine::Director::getInstance().reset();
  GameModel::resetInstance();
  SoundModel::resetInstance();
  engine::SpriteFrameCache::getInstance().removeSpriteFrames();
  engine::ReleasePool::current().drain();
  // The random generator as a new process finds it (unseeded, the C library's lrand48 state is
  // zero): a run in process then plays the same game the program plays.
  unsigned short fresh[3] = {0, 0, 0};
  seed48(fresh);
}

}  // namespace bench
