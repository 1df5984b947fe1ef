// Jitters its target around where it stood when the shake started, and puts it back there when
// the shake ends or is stopped.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

class Shake : public engine::ActionInterval {
 public:
  // Lasts duration seconds; strength is the largest offset along x and along y. Autoreleased.
  static Shake* create(float duration, engine::Vec2 strength);
  // A uniform float in [a, b) from the C library's 48-bit generator.
  static float randomInRange(float a, float b);

  Shake* clone() const override;
  Shake* reverse() const override;
  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  void stop() override;

  engine::Vec2 getStrength() const { return strength_; }

 protected:
  Shake(float duration, engine::Vec2 strength) : engine::ActionInterval(duration), strength_(strength) {}

 private:
  engine::Vec2 startPosition_;
  engine::Vec2 strength_;
};
