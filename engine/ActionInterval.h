// An action that lasts a given time and maps elapsed time to a progress from 0 to 1. Derive from
// it for the game's own timed actions: override startWithTarget (call the base), update(t),
// stop (call the base) and clone. Stepping and the end test are fixed here.
#pragma once

#include <algorithm>

#include "engine/Action.h"

namespace engine {

class ActionInterval : public Action {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) final {
    elapsed_ += dt;
    float t = duration_ <= 0 ? 1.0f : std::min(1.0f, std::max(0.0f, elapsed_ / duration_));
    if (isDone()) t = 1.0f;
    update(t);
  }
  bool isDone() const final { return started_ && elapsed_ + TIME_EPSILON >= duration_; }
  float getDuration() const override { return duration_; }
  float getElapsed() const { return elapsed_; }
  // Time stepped beyond the end (handed on by composites), never negative.
  float getOverflow() const override;

  // Two times closer than this count as equal (frame times are sums of 1/60).
  static constexpr float TIME_EPSILON = 1e-4f;

 protected:
  explicit ActionInterval(float duration) : duration_(duration < 0 ? 0 : duration) { isInterval_ = true; }
  void setDuration(float duration) { duration_ = duration < 0 ? 0 : duration; }

 private:
  float duration_;
  float elapsed_ = 0;
  bool started_ = false;
};

inline ActionInterval* Action::asInterval() { return isInterval_ ? static_cast<ActionInterval*>(this) : nullptr; }

}  // namespace engine
