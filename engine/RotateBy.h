// Rotates a node by an angle in degrees (clockwise) over a time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* reverse() const override;
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;
  float start_ = 0;
  float delta_ = 0;
};

}  // namespace engine
