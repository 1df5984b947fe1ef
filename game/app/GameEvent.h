// A plain event of the bus: just a code. A new event belongs to the frame's release pool, so it
// lives through the whole synchronous dispatch and is gone after the frame unless someone keeps it.
#pragma once

#include "engine/Ref.h"

class GameEvent : public engine::Ref {
 public:
  GameEvent();
  // Same as `new GameEvent()`: already in the release pool.
  static GameEvent* create();
  ~GameEvent() override;

  virtual int getEventCode() const;
  virtual void setEventCode(int code);

 private:
  int eventCode = 0;
};
