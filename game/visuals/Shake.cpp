/*
 * Moves a node to a fresh random offset at each update, measured from the position saved at the
 * start, which stop() restores.
 */
#include "game/visuals/Shake.h"

#include <cstdlib>

#include "engine/Node.h"

Shake* Shake::create(float duration, engine::Vec2 strength) {
  auto* shake = new Shake(duration, strength);
  shake->autorelease();
  return shake;
}

float Shake::randomInRange(float a, float b) {
  // lrand48 gives 0 to 2^31 - 1, scaled here to a fraction: 1073741824 becomes 0.5, so the range
  // -4 to 4 yields 0.
  return a + static_cast<float>(lrand48()) * (1.0f / 2147483648.0f) * (b - a);
}

Shake* Shake::clone() const { return create(getDuration(), strength_); }

Shake* Shake::reverse() const { return clone(); }

void Shake::startWithTarget(engine::Node* target) {
  engine::ActionInterval::startWithTarget(target);
  if (target) startPosition_ = target->getPosition();
}

void Shake::update(float /*t*/) {
  if (!target_) return;
  // Offsets from the saved position, not the current one, so the jitter never adds up to a drift.
  target_->setPosition(startPosition_ + engine::Vec2(randomInRange(-strength_.x, strength_.x),
                                                     randomInRange(-strength_.y, strength_.y)));
}

void Shake::stop() {
  // Put back before the base class's stop, while target_ is still set.
  if (target_) target_->setPosition(startPosition_);
  engine::ActionInterval::stop();
}
