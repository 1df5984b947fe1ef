/*
 * Turns the state of the game after a frame into one ordered JSON object. The record function asks
 * GameModel for the current level and hands its hero, boss and lists to small helpers that each
 * build one piece. Without a level each member is still written, with null, 0 or an empty array as
 * its value, so a reader finds the same keys in each record.
 */
#include "game/runner/FrameTrace.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"
#include "game/screens/AbstractScene.h"
#include "game/visuals/Face.h"

namespace {

using Json = nlohmann::ordered_json;

// The name of the state the object's "char" face runs, "" when it runs none.
std::string stateOf(const Obj& object) {
  const Face* face = object.getCharFace();
  return face ? face->getStateName() : std::string();
}

// An object without a body counts as not flipped.
bool flipOf(const Obj& object) { return object.getBody() && object.getBody()->isFlipX(); }

Json enemy(const Zombie& zombie) {
  Json j;
  j["id"] = zombie.getObjId();
  j["type"] = zombie.getType();
  j["x"] = zombie.getPosition().x;
  j["y"] = zombie.getPosition().y;
  j["hp"] = zombie.getHP();
  j["called"] = zombie.isCalled();
  j["ko"] = zombie.isKnockOut();
  j["state"] = stateOf(zombie);
  return j;
}

Json enemies(const RefVector<Zombie>& list) {
  // Starting from an explicit array makes an empty list print as [], where a default Json would
  // print as null.
  Json all = Json::array();
  for (const Zombie* zombie : list) all.push_back(enemy(*zombie));
  return all;
}

Json hero(const Man& man) {
  Json j;
  j["x"] = man.getPosition().x;
  j["y"] = man.getPosition().y;
  j["hp"] = man.getHP();
  j["ap"] = man.getAP();
  j["jump"] = man.getCurrentJumpHeight();
  j["state"] = stateOf(man);
  j["punch"] = man.getCurrentPunch();
  j["flip"] = flipOf(man);
  return j;
}

Json shots(const RefVector<TheShot>& list) {
  Json all = Json::array();
  for (const TheShot* shot : list) {
    Json j;
    j["type"] = shot->getType();
    j["x"] = shot->getPosition().x;
    j["y"] = shot->getPosition().y;
    all.push_back(j);
  }
  return all;
}

}  // namespace

std::string FrameTrace::sceneName() {
  // The cast gives null both when no scene runs and when the running scene is not an
  // AbstractScene; either way the name is "".
  auto* scene = dynamic_cast<AbstractScene*>(engine::Director::getInstance().getRunningScene());
  return scene ? scene->getScreenName() : std::string();
}

Level* FrameTrace::currentLevel() { return GameModel::getInstance()->getCurrentLevel(); }

nlohmann::ordered_json FrameTrace::record(long frame, const Calls& calls) {
  GameModel* model = GameModel::getInstance();
  Level* level = model->getCurrentLevel();
  Json j;
  j["frame"] = frame;
  j["scene"] = sceneName();
  j["state"] = model->getGameState();
  j["level"] = model->getLevel();
  // A default Json prints as null, so a missing hero differs from one whose values are 0.
  j["hero"] = level && level->getMan() ? hero(*level->getMan()) : Json();
  j["airX"] = level ? level->getAirX() : 0.0f;
  j["checkpoint"] = level ? level->getCurrentCheckPoint() : 0;
  j["score"] = level ? level->getScore() : 0;
  j["gameTime"] = level ? level->getGameTime() : 0.0f;
  j["enemies"] = level ? enemies(level->zombieList()) : Json::array();
  // The boss goes through the same helper as the enemies, so both have the same members.
  j["boss"] = level && level->getBoss() ? enemy(*level->getBoss()) : Json();
  j["creeps"] = level ? enemies(*level->getBossCreep()) : Json::array();
  j["shots"] = level ? shots(*level->getShots()) : Json::array();
  j["events"] = calls.events;
  j["shell"] = calls.shell;
  j["sound"] = calls.sound;
  return j;
}
