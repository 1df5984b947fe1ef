/*
 * Turns touch and key calls into dispatcher events, holding one Touch per id in touches_ from its
 * beginning until it ends or is cancelled. The entry is erased before the final event goes out, so
 * a listener that asks about the id already finds it up.
 */
#include "engine/Input.h"

#include "engine/Director.h"

namespace engine {
namespace {
EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }
}  // namespace

Input& Input::getInstance() {
  static Input instance;
  return instance;
}

void Input::touchBegan(int id, Vec2 location) {
  if (touches_.count(id)) touchCancelled(id, touches_[id]->getLocation());
  Ptr<Touch> touch(Touch::create(id, location));
  touches_[id] = touch;
  dispatcher().dispatchTouches(EventDispatcher::TouchPhase::Began, {touch.get()});
}

void Input::touchMoved(int id, Vec2 location) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  // This second reference keeps the Touch alive while listeners run, even if one of them ends or
  // cancels the same id.
  Ptr<Touch> touch = it->second;
  touch->moveTo(location);
  dispatcher().dispatchTouches(EventDispatcher::TouchPhase::Moved, {touch.get()});
}

void Input::touchEnded(int id, Vec2 location) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Ptr<Touch> touch = it->second;
  touches_.erase(it);
  if (touch->getLocation() != location) touch->moveTo(location);
  dispatcher().dispatchTouches(EventDispatcher::TouchPhase::Ended, {touch.get()});
}

void Input::touchCancelled(int id, Vec2 location) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Ptr<Touch> touch = it->second;
  touches_.erase(it);
  if (touch->getLocation() != location) touch->moveTo(location);
  dispatcher().dispatchTouches(EventDispatcher::TouchPhase::Cancelled, {touch.get()});
}

void Input::cancelAllTouches() {
  while (!touches_.empty()) {
    // touchCancelled erases the entry, so the loop shrinks the map. Taking begin() afresh stays
    // valid when listeners change the map.
    auto it = touches_.begin();
    touchCancelled(it->first, it->second->getLocation());
  }
}

void Input::keyPressed(KeyCode code) { dispatcher().dispatchKey(code, true); }
void Input::keyReleased(KeyCode code) { dispatcher().dispatchKey(code, false); }

}  // namespace engine
