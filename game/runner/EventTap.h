// A handler that only listens: added to the controller after the game's own handler, it sees
// every event in the order it was processed and keeps the codes of the current frame.
#pragma once

#include <map>
#include <vector>

#include "game/app/GameHandler.h"

class EventTap : public GameHandler {
 public:
  void processEvent(GameEvent* event) override;

  // The codes since the last call, in order.
  std::vector<int> takeFrameCodes();
  // How often `code` was seen since the start.
  int count(int code) const;

 private:
  std::vector<int> frameCodes_;
  std::map<int, int> counts_;
};
