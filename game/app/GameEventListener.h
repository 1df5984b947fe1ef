// One registration on a Model or View: a member function called on a retained object.
#pragma once

#include "engine/Ptr.h"
#include "engine/Ref.h"

class GameEvent;

// A member function of any Ref-derived class taking the event; make one with gameEventHandler().
using GameEventHandler = void (engine::Ref::*)(GameEvent*);

template <class T>
GameEventHandler gameEventHandler(void (T::*function)(GameEvent*)) {
  return static_cast<GameEventHandler>(function);
}

class GameEventListener : public engine::Ref {
 public:
  GameEventListener();
  static GameEventListener* create();
  ~GameEventListener() override;

  virtual engine::Ref* getHandlerObject() const;
  // Retains the new object and releases the old one (nothing when it is the same).
  virtual void setHandlerObject(engine::Ref* object);
  virtual GameEventHandler getHandlerFunction() const;
  virtual void setHandlerFunction(GameEventHandler function);

  // Calls the handler function on the handler object (nothing when either is missing).
  void invoke(GameEvent* event) const;

 private:
  engine::Ref* handlerObject = nullptr;  // owned: one reference
  GameEventHandler handlerFunction = nullptr;
};
