// Creeps: ordinary enemies that join a boss fight from beyond the screen edges, and come back
// from further out whenever one is removed.
#include <string>
#include <vector>

#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

// x is measured from the left edge of the display, or from its right edge when fromRight is set.
struct CreepSpawn {
  const char* boss;
  const char* type;
  bool fromRight;
  float x;
  float y;
};

constexpr CreepSpawn kCreeps[] = {
    {"boss2", "fist_cop", false, -50, 82},   {"boss2", "fist_cop", true, 50, 92},
    {"boss3", "worker", true, 50, 92},
    {"boss4", "zombie", false, -50, 77},     {"boss4", "zombie", false, -70, 146},
    {"boss4", "zombie", true, 70, 82},       {"boss4", "zombie", true, 50, 141},
    {"boss5", "guard_big", false, -50, 136}, {"boss5", "guard_big", true, 50, 92},
};

// How much further out a replacement enters than the creep it replaces.
constexpr float kRespawnFurther = 200;

// A called, visible creep of `type` standing at `at`, with `home` as its spawn position.
engine::Ptr<Zombie> makeCreep(const std::string& type, Vec2 home, Vec2 at) {
  auto creep = make<Zombie>(type);
  creep->initFaces(type, GameModel::getInstance()->getAnimations());
  creep->getBody()->setVisible(true);
  creep->setPos(home);
  creep->setPosition(at);
  creep->setCalled(true);
  return creep;
}

// Where the replacement of a creep from `home` enters: further out on the same side.
Vec2 respawnPoint(Vec2 home) {
  if (home.x < 0) return home - Vec2(kRespawnFurther, 0);
  if (home.x > designWidth()) return home + Vec2(kRespawnFurther, 0);
  return home;
}

}  // namespace

void Level::loadCreepForBoss() {
  if (!boss) return;
  const std::string& type = boss->getType();
  const float w = designWidth();
  for (const CreepSpawn& spawn : kCreeps) {
    if (type != spawn.boss) continue;
    const Vec2 home(spawn.fromRight ? w + spawn.x : spawn.x, spawn.y);
    bossCreep.pushBack(makeCreep(spawn.type, home, home).get());
  }
}

void Level::respawnCreeps(const std::vector<Zombie*>& deleted) {
  for (Zombie* old : deleted) {
    const Vec2 home = old->getPos();
    auto creep = makeCreep(old->getType(), home, respawnPoint(home));
    bossCreep.pushBack(creep.get());
    fireObjectEvent(EVENT_CREEP_RESPAWNED, creep.get());
    bossCreep.eraseObject(old);
  }
}
