/*
 * Keeps the last direction of each source and reduces them to one angle. setStick() and
 * removeSource() change the maps and then call update(), which picks the deflected source with the
 * newest stamp and calls the game only when the result differs. Buttons pass straight through and
 * leave no state behind.
 */
#include "engine/ControlPad.h"

#include <cmath>

namespace engine {

ControlPad& ControlPad::getInstance() {
  static ControlPad pad;
  return pad;
}

void ControlPad::setStick(int source, Vec2 direction) {
  sticks_[source] = direction;
  if (direction.length() >= DEAD_ZONE) lastMoved_[source] = ++stamp_;
  update();
}

void ControlPad::removeSource(int source) {
  sticks_.erase(source);
  lastMoved_.erase(source);
  update();
}

void ControlPad::pressButton(Button button) {
  if (onButtonPressed) onButtonPressed(button);
}

void ControlPad::releaseButton(Button button) {
  if (onButtonReleased) onButtonReleased(button);
}

// If one source holds right and another then holds up, up wins; when the second lets go, right
// returns.
void ControlPad::update() {
  const Vec2* chosen = nullptr;
  unsigned newest = 0;
  for (const auto& [source, direction] : sticks_) {
    if (direction.length() < DEAD_ZONE) continue;
    unsigned moved = lastMoved_[source];
    if (!chosen || moved > newest) {
      chosen = &direction;
      newest = moved;
    }
  }
  if (!chosen) {
    if (active_) {
      active_ = false;
      if (onStickReleased) onStickReleased();
    }
    return;
  }
  float angle = std::atan2(chosen->y, chosen->x);
  // angle_ outlives a release, so active_ is tested too: right, release, right must report right
  // twice.
  if (active_ && angle == angle_) return;
  active_ = true;
  angle_ = angle;
  if (onStickMoved) onStickMoved(angle);
}

void ControlPad::reset() {
  sticks_.clear();
  lastMoved_.clear();
  active_ = false;
  angle_ = 0;
  onStickMoved = nullptr;
  onStickReleased = nullptr;
  onButtonPressed = nullptr;
  onButtonReleased = nullptr;
}

}  // namespace engine
