// Removes the node it runs on from its parent (with cleanup by default).
#pragma once

#include "engine/ActionInstant.h"
#include "engine/Geometry.h"

namespace engine {

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override;
  void update(float t) override;

 private:
  RemoveSelf() = default;
  bool cleanup_ = true;
};

}  // namespace engine
