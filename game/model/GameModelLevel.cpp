// The game model's seam to the running level and the animation catalogue. No level exists in
// the build yet: a level is never created, so the step finds nothing to advance.
#include "game/model/GameModel.h"

#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/FaceState.h"

void GameModel::setCurrentLevel(Level* value) { currentLevel = value; }

void GameModel::setAnimations(const AnimationList& list) {
  for (FaceState* state : list) state->retain();
  AnimationCatalogue::clear(animations);
  animations = list;
}

void GameModel::loadAnimations() { AnimationCatalogue::load(animations); }

void GameModel::createLevel(int) { currentLevel = nullptr; }

void GameModel::releaseLevel() { currentLevel = nullptr; }

void GameModel::stepLevel(float) {}

bool GameModel::isHeroDead() const { return false; }

bool GameModel::isHeroGone() const { return false; }

bool GameModel::isBossBeaten() const { return false; }
