// Stand-ins for the boss routines until the boss encounters are built: bosses stand still and boss
// levels have no creeps.
#include "game/level/Level.h"

void Level::loadCreepForBoss() {}
void Level::updateBoss(float) {}
void Level::updateBoss2(float) {}
void Level::updateBoss3(float) {}
void Level::updateBoss4(float) {}
void Level::updateBoss5(float) {}
void Level::respawnCreeps(const std::vector<Zombie*>&) {}
