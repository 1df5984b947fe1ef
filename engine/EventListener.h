// The base of input listeners. A listener registered with scene-graph priority is bound to a
// node and hears nothing while that node is not running (off stage or paused).
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
 public:
  enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard };
  Kind getKind() const { return kind_; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The node of a scene-graph-priority listener (not retained; the node removes its listeners
  // when it is destroyed), nullptr for fixed priority.
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 protected:
  explicit EventListener(Kind kind) : kind_(kind) {}

 private:
  friend class EventDispatcher;
  Kind kind_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
};

}  // namespace engine
