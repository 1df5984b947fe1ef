// Waits a time and does nothing (a pause inside sequences).
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;

};

}  // namespace engine
