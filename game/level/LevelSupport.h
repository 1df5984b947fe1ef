// Small helpers shared by the level's source files: object creation, bodies, events, the design
// width and animation lengths.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Ptr.h"
#include "engine/Geometry.h"
#include "game/app/DataEvent.h"
#include "game/app/GameEvent.h"
#include "game/model/GameModel.h"
#include "game/objects/Obj.h"
#include "game/objects/RectBody.h"
#include "game/objects/ThePoint.h"
#include "game/visuals/Face.h"

namespace levelsupport {

// A new object held by the returned handle only (no release-pool reference left behind).
template <class T, class... Args>
engine::Ptr<T> make(Args&&... args) {
  engine::Ptr<T> handle(new T(std::forward<Args>(args)...));
  handle->release();
  return handle;
}

// Every body the game creates is a box.
inline RectBody& bodyOf(Obj& object) { return *static_cast<RectBody*>(object.getBody()); }

inline float designWidth() { return GameModel::getInstance()->getDisplayResolutionSize().width; }

inline void firePlain(int code) {
  GameEvent* event = GameEvent::create();
  event->setEventCode(code);
  GameModel::getInstance()->fireEvent(event);
}

// A data event whose object argument holds its own reference, released with the event.
inline DataEvent* newObjectEvent(int code, Obj* object) {
  DataEvent* event = DataEvent::create();
  event->setEventCode(code);
  if (object) {
    event->setArgumentObject(object);
    object->retain();
  }
  return event;
}

inline void fireObjectEvent(int code, Obj* object) {
  GameModel::getInstance()->fireEvent(newObjectEvent(code, object));
}

// Length of the action registered under `state` on the object's "char" face; 0 when absent.
inline float stateLength(Obj& object, const std::string& state) {
  Face* face = object.getFace("char");
  if (!face) return 0;
  engine::Action* action = face->getState(state);
  return action ? action->getDuration() : 0;
}

// Knock-back: moves a knocked-out character one frame towards the first point of its fall path
// (x: a world x, y: a height) and drops the point once both are reached.
template <class Character>
void followFallPath(Character& character, float dt) {
  constexpr float kLiftSpeed = 200;
  constexpr float kBackSpeed = 300;
  auto* path = character.getFallPositions();
  ThePoint* target = path->front();
  Face* face = character.getFace("char");

  float height = character.getCurrentJumpHeight();
  if (height < target->getY()) {
    height = std::min(height + kLiftSpeed * dt, target->getY());
    character.setCurrentJumpHeight(height);
    face->setOOVector(engine::Vec2(0, height));
  }
  if (height > target->getY()) {
    height = std::max(height - kLiftSpeed * dt, target->getY());
    character.setCurrentJumpHeight(height);
    face->setOOVector(engine::Vec2(0, height));
  }

  RectBody& body = bodyOf(character);
  float x = body.getPosition().x;
  if (x < target->getX())
    x = std::min(x + kBackSpeed * dt, target->getX());
  else if (x > target->getX())
    x = std::max(x - kBackSpeed * dt, target->getX());
  body.setPosition(engine::Vec2(x, body.getPosition().y));

  if (x == target->getX() && height == target->getY()) path->erase(0);
}

}  // namespace levelsupport
