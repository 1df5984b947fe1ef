// Tints a node to a colour over a time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  static TintTo* create(float duration, Color3B color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;
  Color3B from_;
  Color3B to_;
};

}  // namespace engine
