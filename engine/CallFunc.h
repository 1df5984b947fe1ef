// Calls a function once, at once.
#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  CallFunc* clone() const override;
  void update(float t) override;

 private:
  CallFunc() = default;
  std::function<void()> function_;
};

}  // namespace engine
