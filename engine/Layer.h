// A full-screen container node: content size = visible size, bottom-left at its position.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  Layer() = default;
};

}  // namespace engine
