/*
 * Forwards the event-source calls to an EventListenerList, which holds the references and the
 * dispatch rules. A new model joins the release pool, so its creator must retain it to keep it.
 */
#include "game/app/Model.h"

Model::Model() { autorelease(); }
Model::~Model() = default;

const std::vector<GameEventListener*>& Model::getEventListeners() const { return eventListeners.items(); }

void Model::setEventListeners(const std::vector<GameEventListener*>& listeners) {
  eventListeners.assign(listeners);
}

void Model::fireEvent(GameEvent* event) { eventListeners.fire(event); }

void Model::addEventListener(GameEventListener* listener) { eventListeners.add(listener); }

void Model::removeEventListener(GameEventListener* listener) { eventListeners.remove(listener); }
