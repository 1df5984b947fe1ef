// Delivers touches and keys to listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then scene-graph listeners with the
// node drawn on top first (reverse drawing order of the running scene; several listeners on one
// node in the order they were added), then fixed-priority listeners above 0. Only listeners whose
// node is running hear anything. The dispatcher owns one reference on each registered listener.
#pragma once

#include <vector>

#include "engine/EventListener.h"
#include "engine/KeyCode.h"
#include "engine/Ptr.h"
#include "engine/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
 public:
  enum class TouchPhase { Began, Moved, Ended, Cancelled };

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // `priority` must not be 0 (0 is the scene-graph band).
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node);
  void removeAllEventListeners();
  // While disabled (a scene transition) nothing is delivered.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
  void dispatchKey(KeyCode code, bool pressed);

 private:
  struct Registration {
    Ptr<EventListener> listener;
    std::uint64_t order;
  };
  struct Claim {
    Ptr<Touch> touch;
    Ptr<EventListener> listener;
  };
  std::vector<EventListener*> listenersInOrder(EventListener::Kind kind) const;
  static bool isLive(const EventListener* listener);
  void dispatchOneByOne(TouchPhase phase, const std::vector<Touch*>& touches, std::vector<Touch*>& unswallowed);
  void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);

  std::vector<Registration> registrations_;
  std::vector<Claim> claims_;  // touch → one-by-one listener that claimed it, in claim order
  std::uint64_t nextOrder_ = 0;
  bool enabled_ = true;
};

}  // namespace engine
