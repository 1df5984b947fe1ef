/*
 * Passes events from connected views to an ordered list of retained handlers. A view fires into
 * its listener, which calls processEvent, and that calls the handlers one after the other; start
 * and stop enter the same path with an event made here. addHandler gives a handler its controller
 * and the current model, so the model has to be set before handlers are added.
 */
#include "game/app/Controller.h"

#include <algorithm>

#include "engine/Ptr.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/GameEventListener.h"
#include "game/app/GameHandler.h"
#include "game/app/View.h"

Controller::Controller() { autorelease(); }

Controller::~Controller() { setHandlerList({}); }

const std::vector<GameHandler*>& Controller::getHandlerList() const { return handlerList; }

void Controller::setHandlerList(const std::vector<GameHandler*>& handlers) {
  // New handlers are retained before old ones are released, so a handler present in both lists
  // never drops to zero references.
  for (GameHandler* handler : handlers) handler->retain();
  std::vector<GameHandler*> old;
  old.swap(handlerList);
  handlerList = handlers;
  for (GameHandler* handler : old) handler->release();
}

GameModel* Controller::getGameModel() const { return gameModel; }

void Controller::setGameModel(GameModel* model) { gameModel = model; }

void Controller::processEvent(GameEvent* event) {
  for (std::size_t i = 0; i < handlerList.size(); ++i) {
    // Holds a reference during the call, so a handler that removes itself is not destroyed while
    // its processEvent still runs.
    engine::Ptr<GameHandler> keep(handlerList[i]);
    keep->processEvent(event);
  }
}

void Controller::processCode(int code) {
  GameEvent* event = new GameEvent();
  event->setEventCode(code);
  processEvent(event);
}

void Controller::start() { processCode(EVENT_START); }

void Controller::stop() { processCode(EVENT_STOP); }

void Controller::listen(View* view) {
  // Every call makes a new listener, so listening twice to one view delivers its events twice.
  GameEventListener* listener = new GameEventListener();
  listener->setHandlerObject(this);
  listener->setHandlerFunction(gameEventHandler(&Controller::processEvent));
  view->addEventListener(listener);
}

void Controller::addHandler(GameHandler* handler) {
  if (!handler || std::find(handlerList.begin(), handlerList.end(), handler) != handlerList.end()) return;
  handler->setController(this);
  handler->retain();
  handlerList.push_back(handler);
  handler->setGameModel(gameModel);
}

void Controller::removeHandler(GameHandler* handler) {
  auto it = std::find(handlerList.begin(), handlerList.end(), handler);
  if (it == handlerList.end()) return;
  handlerList.erase(it);
  handler->release();
}
