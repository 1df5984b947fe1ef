// Runs an action a number of times in a row.
#pragma once

#include "engine/Action.h"
#include "engine/Ptr.h"

namespace engine {

class Repeat final : public Action {
 public:
  static Repeat* create(Action* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override;
  float getDuration() const override;
  float getOverflow() const override { return overflow_; }
  // Hands out the pointer without a new reference; a caller that keeps it longer than this object
  // must retain it.
  Action* getInnerAction() const { return inner_.get(); }

 private:
  Repeat() = default;
  // Ptr holds a reference, so the inner action stays alive as long as this object keeps it.
  Ptr<Action> inner_;
  unsigned times_ = 1;
  unsigned done_ = 0;
  float overflow_ = 0;
};

}  // namespace engine
