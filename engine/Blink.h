// Toggles a node's visibility `times` times over a time: hidden in the first half of each
// blink, shown in the second; it leaves the visibility as it found it when it ends or is stopped.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  Blink* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  using ActionInterval::ActionInterval;
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace engine
