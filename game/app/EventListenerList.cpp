#include "game/app/EventListenerList.h"

#include <algorithm>

#include "engine/Ptr.h"
#include "game/app/GameEventListener.h"

EventListenerList::~EventListenerList() { assign({}); }

void EventListenerList::assign(const std::vector<GameEventListener*>& items) {
  for (GameEventListener* listener : items) listener->retain();
  std::vector<GameEventListener*> old;
  old.swap(listeners);
  listeners = items;
  for (GameEventListener* listener : old) listener->release();
}

void EventListenerList::add(GameEventListener* listener) {
  if (!listener || std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
  listener->retain();
  listeners.push_back(listener);
}

void EventListenerList::remove(GameEventListener* listener) {
  auto it = std::find(listeners.begin(), listeners.end(), listener);
  if (it == listeners.end()) return;
  listeners.erase(it);
  listener->release();
}

void EventListenerList::fire(GameEvent* event) {
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    // A listener that removes itself would otherwise be destroyed, with the last reference on its
    // handler object, while its own function is still running.
    engine::Ptr<GameEventListener> keep(listeners[i]);
    keep->invoke(event);
  }
}
