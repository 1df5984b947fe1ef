// Moves a node by an offset over a time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* reverse() const override;
  MoveBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;
  Vec2 start_;
  Vec2 delta_;
};

}  // namespace engine
