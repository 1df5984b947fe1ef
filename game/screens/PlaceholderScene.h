// An empty screen that stands in for a screen not built yet.
#pragma once

#include "game/screens/AbstractScene.h"

class PlaceholderScene : public AbstractScene {
 public:
  PlaceholderScene();
};
