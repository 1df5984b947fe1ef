// The handler's calls on the running level and its hero. Until the level exists there is none,
// so these do nothing and report no punch.
#include "game/app/BusinessHandler.h"

void BusinessHandler::heroRun(float, float) {}
void BusinessHandler::heroPunch() {}
void BusinessHandler::heroJump() {}
bool BusinessHandler::heroIsNewPunch() const { return false; }
int BusinessHandler::heroCurrentPunch() const { return 0; }
bool BusinessHandler::isHero(const void*) const { return false; }
void BusinessHandler::levelNextCheckPoint() {}
void BusinessHandler::levelCreateEndzone(engine::Size) {}
