// Moves a node to a position over a time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;
  Vec2 start_;
  Vec2 end_;
};

}  // namespace engine
