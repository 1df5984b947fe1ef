// An action that does its work at once, on its first step.
#pragma once

#include "engine/Action.h"

namespace engine {

class ActionInstant : public Action {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const final { return done_; }
  float getDuration() const override { return 0; }
  // An instant action takes no time: all of its step's time is left over.
  float getOverflow() const override { return done_ ? lastDt_ : 0; }

 protected:
  ActionInstant() = default;

 private:
  bool done_ = false;
  float lastDt_ = 0;
};

}  // namespace engine
