// A plain full-screen container layer that drops its children when it leaves the stage.
#pragma once

#include "engine/Layer.h"

class UGLayer : public engine::Layer {
 public:
  static UGLayer* create();
  void onExit() override;

 protected:
  UGLayer() = default;
};
