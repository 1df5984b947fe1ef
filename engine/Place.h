// Puts the node it runs on at a position.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

namespace engine {

class Place : public ActionInstant {
 public:
  static Place* create(Vec2 position);
  Place* clone() const override;
  void update(float t) override;

 private:
  Place() = default;
  Vec2 position_;
};

}  // namespace engine
