// Makes the node it runs on visible.
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;

 private:
  Show() = default;
  
};

}  // namespace engine
