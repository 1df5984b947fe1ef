// A colour layer (initialise it with initWithColor) that drops its children when it leaves the
// stage.
#pragma once

#include "engine/LayerColor.h"

class UGLayerColor : public engine::LayerColor {
 public:
  static UGLayerColor* create();
  void onExit() override;

 protected:
  UGLayerColor() = default;
};
