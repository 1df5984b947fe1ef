// The application's controller: a Controller bound to the game model singleton.
#pragma once

#include "game/app/Controller.h"

class GameController : public Controller {
 public:
  GameController();
  ~GameController() override;
};
