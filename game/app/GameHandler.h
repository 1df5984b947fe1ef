// Base of the controller's event handlers; ignores every event.
#pragma once

#include "engine/Ref.h"

class Controller;
class GameEvent;
class GameModel;

class GameHandler : public engine::Ref {
 public:
  GameHandler();
  ~GameHandler() override;

  virtual Controller* getController() const;
  virtual void setController(Controller* controller);
  virtual GameModel* getGameModel() const;
  virtual void setGameModel(GameModel* model);
  virtual void processEvent(GameEvent* event);

 private:
  Controller* controller = nullptr;  // not owned: the controller owns its handlers
  GameModel* gameModel = nullptr;    // not owned: the singleton
};
