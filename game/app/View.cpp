/*
 * Forwards the same calls as Model to its own listener list. View is not reference counted, so its
 * lifetime is that of the scene or layer it is mixed into.
 */
#include "game/app/View.h"

View::View() = default;
View::~View() = default;

const std::vector<GameEventListener*>& View::getEventListeners() const { return eventListeners.items(); }

void View::setEventListeners(const std::vector<GameEventListener*>& listeners) {
  eventListeners.assign(listeners);
}

void View::fireEvent(GameEvent* event) { eventListeners.fire(event); }

void View::addEventListener(GameEventListener* listener) { eventListeners.add(listener); }

void View::removeEventListener(GameEventListener* listener) { eventListeners.remove(listener); }
