// Fades a node's opacity up to 255 over a time.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {

class FadeIn : public ActionInterval {
 public:
  static FadeIn* create(float duration);
  Action* reverse() const override;
  FadeIn* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  using ActionInterval::ActionInterval;
  std::uint8_t from_ = 0;
};

}  // namespace engine
