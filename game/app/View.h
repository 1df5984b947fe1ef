// An event source on the view side: a mix-in of every scene and overlay layer. Only scenes are
// connected to the controller; overlays fire through their scene's View.
#pragma once

#include <vector>

#include "game/app/EventListenerList.h"

class GameEvent;
class GameEventListener;

class View {
 public:
  View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  virtual const std::vector<GameEventListener*>& getEventListeners() const;
  virtual void setEventListeners(const std::vector<GameEventListener*>& listeners);
  virtual ~View();

  void fireEvent(GameEvent* event);
  void addEventListener(GameEventListener* listener);
  void removeEventListener(GameEventListener* listener);

 private:
  EventListenerList eventListeners;
};
