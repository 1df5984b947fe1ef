// A plain event of the bus: just a code. A new event belongs to the frame's release pool, so it
// lives through the whole synchronous dispatch and is gone after the frame unless someone keeps it.
#pragma once

#include "engine/Ref.h"

class DataEvent;

class GameEvent : public engine::Ref {
 public:
  GameEvent();
  // Same as `new GameEvent()`: already in the release pool.
  static GameEvent* create();
  ~GameEvent() override;

  virtual int getEventCode() const;
  virtual void setEventCode(int code);
  // This event as a DataEvent, or nullptr: handlers ask at every event, a cast costs more.
  virtual DataEvent* asDataEvent() { return nullptr; }

 private:
  int eventCode = 0;
};
