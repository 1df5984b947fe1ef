/*
 * On exit the base class runs first, then the children are removed.
 */
#include "game/screens/UGLayer.h"

UGLayer* UGLayer::create() {
  auto* layer = new UGLayer();
  layer->init();
  layer->autorelease();
  return layer;
}

void UGLayer::onExit() {
  engine::Layer::onExit();
  removeAllChildrenWithCleanup(true);
}
