// The enemy waves: every spawn point brings its wave once, at load time, hidden and not called.
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/level/WaveTable.h"
#include "game/objects/SpawnPoint.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

void Level::callEnemies() {
  const auto& animations = GameModel::getInstance()->getAnimations();
  for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
    SpawnPoint* point = spawnPoints.at(i);
    for (const WaveTable::Entry& entry : WaveTable::wave(point->getType())) {
      auto zombie = make<Zombie>(entry.type);
      zombie->initFaces(entry.type, animations);
      zombie->setPosition(point->getPos() + Vec2(entry.dx, entry.dy));
      zombie->setCheckPoint(static_cast<int>(i));
      // The scene adds the faces with the body's visibility; calling the checkpoint shows them.
      zombie->getBody()->setVisible(false);
      zombies.pushBack(zombie.get());
      awakeStale = true;
    }
  }
}
