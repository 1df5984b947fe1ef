// The root of a screen's node tree; the director runs one scene at a time.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();
  // Content size = the director's visible size; the scene ignores its anchor point.
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace engine
