// Fades a node's opacity down to 0 over a time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class FadeOut : public ActionInterval {
 public:
  static FadeOut* create(float duration);
  Action* reverse() const override;
  FadeOut* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;
  std::uint8_t from_ = 255;
};

}  // namespace engine
