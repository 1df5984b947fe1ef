// An event source on the model side (the game model derives from it).
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/app/EventListenerList.h"

class GameEvent;
class GameEventListener;

class Model : public engine::Ref {
 public:
  Model();
  ~Model() override;

  virtual const std::vector<GameEventListener*>& getEventListeners() const;
  virtual void setEventListeners(const std::vector<GameEventListener*>& listeners);

  // Synchronous: returns after every listener has run; listeners may fire, add and remove.
  void fireEvent(GameEvent* event);
  // A listener already registered is not added again; the list keeps one reference.
  void addEventListener(GameEventListener* listener);
  void removeEventListener(GameEventListener* listener);

 private:
  EventListenerList eventListeners;
};
