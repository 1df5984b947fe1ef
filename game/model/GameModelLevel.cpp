// The game model's seam to the running level and the animation catalogue.
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/objects/Zombie.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/Face.h"
#include "game/visuals/FaceState.h"

void GameModel::setCurrentLevel(Level* value) { currentLevel = value; }

void GameModel::setAnimations(const AnimationList& list) {
  for (FaceState* state : list) state->retain();
  AnimationCatalogue::clear(animations);
  animations = list;
}

void GameModel::loadAnimations() { AnimationCatalogue::load(animations); }

// The new level's one reference is the model's.
void GameModel::createLevel(int n) {
  releaseLevel();  // every caller has released it already; never leak one that is left
  currentLevel = new Level(n);
  currentLevel->loadMap();
}

void GameModel::releaseLevel() {
  Level* old = currentLevel;
  currentLevel = nullptr;
  if (old) old->release();
}

void GameModel::stepLevel(float dt) {
  if (currentLevel) currentLevel->update(dt);
}

bool GameModel::isHeroDead() const {
  return currentLevel && currentLevel->getMan() && currentLevel->getMan()->isDead();
}

bool GameModel::isHeroGone() const {
  return currentLevel && currentLevel->getMan() && currentLevel->getMan()->isDisappear();
}

bool GameModel::isBossBeaten() const {
  return currentLevel && currentLevel->getBoss() && currentLevel->getBoss()->getHP() == 0;
}
