// An empty menu that drops its items when it leaves the stage.
#pragma once

#include "engine/Menu.h"

class UGMenu : public engine::Menu {
 public:
  static UGMenu* create();
  void onEnter() override;
  void onExit() override;

 protected:
  UGMenu() = default;
};
