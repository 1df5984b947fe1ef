// The handler's calls on the running level and its hero; nothing happens while no level runs.
#include "game/app/BusinessHandler.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/visuals/Face.h"

namespace {

// Asked of the model at each call instead of kept in a field, so a level change between two calls
// cannot leave a stale pointer.
Level* runningLevel() { return GameModel::getInstance()->getCurrentLevel(); }

// Gives nullptr in two cases, no current level and a level whose getMan is null, so the methods
// below need one test for both.
Man* runningHero() {
  Level* level = runningLevel();
  return level ? level->getMan() : nullptr;
}

}  // namespace

void BusinessHandler::heroRun(float speed, float angle) {
  if (Man* hero = runningHero()) hero->run(speed, angle);
}
void BusinessHandler::heroPunch() {
  if (Man* hero = runningHero()) hero->punch();
}
void BusinessHandler::heroJump() {
  if (Man* hero = runningHero()) hero->jump();
}
bool BusinessHandler::heroIsNewPunch() const {
  Man* hero = runningHero();
  return hero && hero->isNewPunch();
}
// Without a hero the result is 0, which by itself does not tell the caller that no level runs.
int BusinessHandler::heroCurrentPunch() const {
  Man* hero = runningHero();
  return hero ? hero->getCurrentPunch() : 0;
}
// Only the address is compared and object is never read through. The hero test comes first, so a
// null object is not taken for a missing hero.
bool BusinessHandler::isHero(const void* object) const {
  Man* hero = runningHero();
  return hero && object == hero;
}
void BusinessHandler::levelNextCheckPoint() {
  if (Level* level = runningLevel()) level->nextCheckPoint();
}
void BusinessHandler::levelCreateEndzone(engine::Size size) {
  if (Level* level = runningLevel()) level->createEndzone(size);
}
