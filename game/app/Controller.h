// The controller: the one listener of every connected scene; hands each event to its handlers.
#pragma once

#include <vector>

#include "engine/Ref.h"

class GameEvent;
class GameHandler;
class GameModel;
class View;

class Controller : public engine::Ref {
 public:
  Controller();
  ~Controller() override;

  virtual const std::vector<GameHandler*>& getHandlerList() const;
  virtual void setHandlerList(const std::vector<GameHandler*>& handlers);
  virtual GameModel* getGameModel() const;
  virtual void setGameModel(GameModel* model);

  // Every handler in order; the list is re-read before each step, like a listener list.
  void processEvent(GameEvent* event);
  // Fires EVENT_START (EVENT_STOP) straight to the handlers.
  void start();
  void stop();
  // Connects a view: its list gets a listener that retains this controller.
  void listen(View* view);
  void addHandler(GameHandler* handler);
  void removeHandler(GameHandler* handler);

 private:
  void processCode(int code);

  std::vector<GameHandler*> handlerList;  // each retained
  GameModel* gameModel = nullptr;         // not owned: the singleton
};
