/*
 * Creation runs only the plain init(), and exit removes children after the base class.
 */
#include "game/screens/UGLayerColor.h"

UGLayerColor* UGLayerColor::create() {
  auto* layer = new UGLayerColor();
  layer->init();
  layer->autorelease();
  return layer;
}

void UGLayerColor::onExit() {
  engine::LayerColor::onExit();
  removeAllChildrenWithCleanup(true);
}
