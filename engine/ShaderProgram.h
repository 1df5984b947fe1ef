// A custom-shader slot: nodes can carry one, the renderers ignore it (every node draws the same way).
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
 public:
  static ShaderProgram* create(const std::string& name);
  const std::string& getName() const { return name_; }

 private:
  ShaderProgram() = default;
  std::string name_;
};

}  // namespace engine
