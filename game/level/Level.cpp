#include "game/level/Level.h"

#include <cstdio>

#include "game/app/EventCodes.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelSupport.h"
#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/model/Utils.h"
#include "game/objects/Man.h"
#include "game/objects/RectBody.h"
#include "game/objects/SpawnPoint.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr Vec2 kHeroStart{-100, 114};
constexpr Vec2 kWalkInVelocity{150, 0};
constexpr Vec2 kBossOffset{-30, -65};  // from the file's boss position to where it stands
constexpr float kBandTop = 166;
constexpr float kBandBottom = 62;
constexpr float kEndZoneY = 127;
constexpr float kScrollSpeed = 300;

}  // namespace

Level::Level(int level) : level(level) {}

Level::~Level() = default;

int Level::getLevel() const { return level; }
int Level::getStar() const { return star; }
Man* Level::getMan() const { return man.get(); }
std::vector<float>* Level::getStops() { return &stops; }
RefVector<SpawnPoint>* Level::getSpawnPoints() { return &spawnPoints; }
RefVector<Zombie>* Level::getZombies() {
  awakeStale = true;
  return &zombies;
}
RefVector<TheShot>* Level::getShots() { return &shots; }
RectBody* Level::getEndZoneBody() const { return endZoneBody.get(); }
void Level::setEndZoneBody(RectBody* body) { endZoneBody = body; }
Zombie* Level::getBoss() const { return boss.get(); }
RefVector<Zombie>* Level::getBossCreep() { return &bossCreep; }
void Level::setBossCreep(const RefVector<Zombie>& creeps) { bossCreep = creeps; }
float Level::getBlockLeft() const { return blockLeft; }
float Level::getBlockRight() const { return blockRight; }
float Level::getBlockUp() const { return blockUp; }
float Level::getBlockDown() const { return blockDown; }
float Level::getAirX() const { return airX; }
int Level::getCurrentCheckPoint() const { return currentCheckPoint; }
bool Level::isReachCheckPoint() const { return reachCheckPoint; }
void Level::setReachCheckPoint(bool reached) { reachCheckPoint = reached; }
float Level::getGameTime() const { return gameTime; }
void Level::setGameTime(float seconds) { gameTime = seconds; }
int Level::getScore() const { return score; }
void Level::setScore(int value) { score = value; }

void Level::loadMap() {
  MapData* maps = GameModel::getInstance()->getMapData();
  char name[64];
  std::snprintf(name, sizeof name, "level_%d_%d.json", maps->getChapter(level), maps->getChapterLevel(level));

  // A file that cannot be read or has the wrong shape gives an empty level: no stops, no enemies.
  if (auto file = LevelFile::parse(Utils::readFile(name, true, false))) {
    stops = file->getStops();
    for (const auto& point : file->getSpawnPoints())
      spawnPoints.pushBack(make<SpawnPoint>(point.type, Vec2(point.x, point.y)).get());
    if (const auto& b = file->getBoss()) createBoss(b->type, Vec2(b->x, b->y));
  }
  createHero();

  blockLeft = 0;
  blockRight = stops.empty() ? designWidth() : stops[static_cast<std::size_t>(currentCheckPoint)];
  blockUp = kBandTop;
  blockDown = kBandBottom;
  placeCamera();

  callEnemies();
  if (boss) loadCreepForBoss();
}

void Level::createBoss(int type, Vec2 filePosition) {
  char name[32];
  std::snprintf(name, sizeof name, "boss%d", type);
  boss = make<Zombie>(name);
  boss->initFaces(name, GameModel::getInstance()->getAnimations());
  boss->setPosition(filePosition + kBossOffset);
  boss->getBody()->setFlipX(true);
}

void Level::createHero() {
  man = make<Man>();
  man->initFaces("player", GameModel::getInstance()->getAnimations());
  man->setPosition(kHeroStart);
  man->getBody()->setVelocity(kWalkInVelocity);
}

void Level::placeCamera() {
  const float h = designWidth() / 2;
  const float x = man->getPosition().x;
  const float d = (x - blockLeft) - h;
  if (h > 0 && d > 0 && (blockRight - x) > h) airX = d;
  if (x >= blockRight - h) airX = (blockRight - h - blockLeft) - h;
}

void Level::createEndzone(engine::Size size) {
  // The scene announces the end zone only for levels with stops; an empty level has no exit.
  if (stops.empty()) return;
  endZoneBody = make<RectBody>(size.width, size.height);
  endZoneBody->setPosition(Vec2(stops.back() - size.width / 2, kEndZoneY));
}

void Level::nextCheckPoint() {
  if (currentCheckPoint >= static_cast<int>(stops.size()) - 1) return;
  ++currentCheckPoint;
  blockRight = stops[static_cast<std::size_t>(currentCheckPoint)];

  const float h = designWidth() / 2;
  const float x = man->getPosition().x;
  const float d = (x - blockLeft) - h;
  if (h > 0 && d > 0 && (blockRight - x) > h && d > airX) targetAirX = d;
}

// A dormant enemy's faces were last placed when it fell asleep: placed again now, in case its
// body was set since, they show it where it stands from the frame it is called.
void Level::wake(Zombie& zombie) {
  if (!zombie.isDormant()) return;
  zombie.setDormant(false);
  awakeStale = true;
  zombie.placeFaces();
  zombie.resumeHeldFaces();
}

void Level::listAwakeZombies() {
  awakeZombies.clear();
  for (Zombie* zombie : zombies)
    if (!zombie->isDormant()) awakeZombies.push_back(zombie);
  awakeStale = false;
}

void Level::callEnemiesAtCheckPoint() {
  for (const auto& zombie : zombies) {
    if (zombie->getCheckPoint() != currentCheckPoint) continue;
    zombie->setCalled(true);
    wake(*zombie);
    for (Face* face : zombie->getFaces()) face->setVisible(true);
  }
}

// Without a scroll the camera keeps the hero centred and never moves left; during a scroll it
// moves right at a fixed speed towards a target that travels with the hero.
void Level::followCamera(float oldX, float newX, float dt) {
  const float w = designWidth();
  const float h = w / 2;
  const float span = blockRight - blockLeft;
  if (targetAirX == 0) {
    const float d = (newX - blockLeft) - h;
    if (h > 0 && d > 0 && (blockRight - newX) > h && d > airX) airX = d;
    return;
  }
  if (currentCheckPoint < static_cast<int>(stops.size()) - 1)
    targetAirX += newX - oldX;
  else
    targetAirX = span - w;
  airX += kScrollSpeed * dt;
  if (airX > targetAirX) {
    airX = targetAirX;
    targetAirX = 0;
  }
}

void Level::checkReachCheckPoint() {
  if (reachCheckPoint) return;
  if (man->getPosition().x >= blockRight - designWidth() / 2) {
    reachCheckPoint = true;
    callEnemiesAtCheckPoint();
  }
}

void Level::checkCheckPointCleared() {
  if (!reachCheckPoint || currentCheckPoint >= static_cast<int>(stops.size()) - 1) return;
  // Only a call wakes an enemy, and a called one never sleeps again.
  for (const Zombie* zombie : getAwakeZombies())
    if (zombie->isCalled()) return;
  // The handler of the event opens the next checkpoint before it returns.
  firePlain(EVENT_CHECKPOINT_CLEARED);
  reachCheckPoint = false;
}
