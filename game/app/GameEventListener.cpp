/*
 * Binds a member function to the object it is called on and keeps that object alive by one
 * reference. Both parts are set after construction, and until then invoke does nothing.
 */
#include "game/app/GameEventListener.h"

GameEventListener::GameEventListener() { autorelease(); }

GameEventListener* GameEventListener::create() { return new GameEventListener(); }

GameEventListener::~GameEventListener() {
  if (handlerObject) handlerObject->release();
}

engine::Ref* GameEventListener::getHandlerObject() const { return handlerObject; }

void GameEventListener::setHandlerObject(engine::Ref* object) {
  if (object == handlerObject) return;
  // Retain comes before release, because dropping the old object could otherwise destroy the new
  // one if the old held its last reference.
  if (object) object->retain();
  if (handlerObject) handlerObject->release();
  handlerObject = object;
}

GameEventHandler GameEventListener::getHandlerFunction() const { return handlerFunction; }

void GameEventListener::setHandlerFunction(GameEventHandler function) { handlerFunction = function; }

void GameEventListener::invoke(GameEvent* event) const {
  if (handlerObject && handlerFunction) (handlerObject->*handlerFunction)(event);
}
