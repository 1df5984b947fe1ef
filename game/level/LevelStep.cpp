// The frame step: one frame of the running level, phase by phase in the order they happen.
#include <cmath>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/model/Utils.h"
#include "game/objects/Man.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr float kFrenzyDrainPerSecond = 10;
constexpr float kShotRange = 1000;  // projectiles farther than this from the hero are dropped
constexpr float kWalkInEndX = 100;
constexpr Vec2 kExitVelocity{150, 0};

}  // namespace

void Level::update(float dt) {
  // Time.
  gameTime += dt;

  // Frenzy drains while it lasts.
  drainFrenzy(dt);

  // Enemies, then the boss and its creeps.
  runEnemies(dt);
  if (boss) runBoss(dt);
  runCreeps(dt);

  // Projectiles fly, hit the hero or leave.
  moveShots(dt);

  // The hero, and the camera that follows him.
  const float oldX = man->getPosition().x;
  updateMan(dt);
  followCamera(oldX, man->getPosition().x, dt);

  // Checkpoint progress and the exit.
  checkReachCheckPoint();
  if (!isBossLevel()) {
    checkExit();
    checkCheckPointCleared();
  }

  // The walk-in from the left ends past x 100.
  endWalkIn();
}

void Level::drainFrenzy(float dt) {
  if (!man->isTransformer()) return;
  float ap = man->getAP() - kFrenzyDrainPerSecond * dt;
  if (ap <= 0) {
    man->setTransformer(false);
    if (Face* face = man->getCharFace()) {
      if (engine::Action* on = face->getState("frenzyon")) face->stopAction(on);
      if (engine::Action* off = face->getState("frenzyoff")) face->runAction(off);
    }
    ap = 0;
  }
  man->setAP(ap);
}

// Every awake enemy listed when the scan starts runs once, even if an earlier one drove off the
// list. A sleeper's step would change nothing (see updateZombie), and nothing in the scan wakes
// one (its checkpoint's call comes after) or deletes one (only a called enemy's own step does):
// the scan leaves the sleepers out.
void Level::runEnemies(float dt) {
  // The scan's own list keeps a leaving enemy alive until the scan is over; it is kept between
  // frames so that the scan allocates nothing.
  RefVector<Zombie>& scan = enemyScan;
  for (Zombie* zombie : getAwakeZombies()) scan.pushBack(zombie);
  RefVector<Zombie> deleted;
  for (Zombie* zombie : scan) {
    updateZombie(zombie, dt, false);
    if (zombie->isDeleted()) deleted.pushBack(zombie);
  }
  if (!deleted.empty()) {
    for (Zombie* zombie : deleted) zombies.eraseObject(zombie);
    awakeStale = true;
  }
  scan.releaseKeepingStorage();
}

// Creeps found deleted are replaced after the scan, in list order.
void Level::runCreeps(float dt) {
  const RefVector<Zombie> scan = bossCreep;
  RefVector<Zombie> deleted;  // keeps them alive while they are replaced
  for (Zombie* creep : scan) {
    updateZombie(creep, dt, true);
    if (creep->isDeleted()) deleted.pushBack(creep);
  }
  if (!deleted.empty()) respawnCreeps(std::vector<Zombie*>(deleted.begin(), deleted.end()));
}

void Level::runBoss(float dt) {
  using Routine = void (Level::*)(float);
  static const struct {
    const char* type;
    Routine routine;
  } kRoutines[] = {{"boss2", &Level::updateBoss2},
                   {"boss3", &Level::updateBoss3},
                   {"boss4", &Level::updateBoss4},
                   {"boss5", &Level::updateBoss5}};
  Routine routine = &Level::updateBoss;
  for (const auto& entry : kRoutines)
    if (boss->getType() == entry.type) routine = entry.routine;
  (this->*routine)(dt);
}

// A shot that hits leaves the list during the scan; the scan still sees every other shot once.
void Level::moveShots(float dt) {
  Body* heroBody = man->getBody();
  RefVector<TheShot>& scan = shotScan;
  scan.assign(shots);
  RefVector<TheShot> outOfRange;
  for (TheShot* shot : scan) {
    shot->update(dt);
    RectBody* range = shot->getRangeAttack();
    range->setPosition(shot->getPosition());
    if (Utils::b2Interact(range, heroBody)) registerDamage(range, shot, 3);
    if (shots.contains(shot) && std::fabs(shot->getPosition().x - man->getPosition().x) > kShotRange)
      outOfRange.pushBack(shot);
  }
  for (TheShot* shot : outOfRange) {
    fireObjectEvent(EVENT_REMOVE_FACES, shot);
    shots.eraseObject(shot);
  }
  scan.releaseKeepingStorage();
}

void Level::checkExit() {
  if (endZoneBody && Utils::b2Interact(man->getBody(), endZoneBody.get())) {
    man->setDisappear(true);
    man->getBody()->setVelocity(kExitVelocity);
  }
}

void Level::endWalkIn() {
  if (man->isAppear() && man->getPosition().x > kWalkInEndX) {
    man->setAppear(false);
    man->getBody()->setVelocity(Vec2(0, 0));
  }
}
