// A touch listener that sees touches one at a time. Returning true from onTouchBegan claims the
// touch: its moves, end or cancel then come to this listener. With swallowing on, a claimed touch
// reaches no listener after this one.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
  bool swallow_ = false;
};

}  // namespace engine
