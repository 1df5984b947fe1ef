// Calls a function with the node the action runs on, once, at once.
#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  CallFuncN* clone() const override;
  void update(float t) override;

 private:
  CallFuncN() = default;
  std::function<void(Node*)> function_;
};

}  // namespace engine
