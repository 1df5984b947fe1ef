// Runs an action again and again until stopped.
#pragma once

#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/Ptr.h"

namespace engine {

class RepeatForever final : public Action {
 public:
  static RepeatForever* create(Action* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  float getDuration() const override { return FOREVER; }
  Action* getInnerAction() const { return inner_.get(); }

 private:
  RepeatForever() = default;
  Ptr<Action> inner_;
  // inner_ when it is an interval action (most often a frame animation): stepped without virtual
  // calls.
  ActionInterval* timed_ = nullptr;
};

}  // namespace engine
