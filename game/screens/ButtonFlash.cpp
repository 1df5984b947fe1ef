/*
 * Marks a button image as pressed by giving it a tagged child overlay, and finds that overlay
 * again by its tag. No state is kept outside the node tree, so timed flashes and held-state checks
 * work on the same overlay.
 */
#include "game/screens/ButtonFlash.h"

#include "engine/CallFuncN.h"
#include "engine/DelayTime.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"
#include "game/screens/UGLayerColor.h"

namespace ButtonFlash {

namespace {

bool hasOverlay(engine::Node* sprite) {
  for (engine::Node* child : sprite->getChildren())
    if (child->getTag() == kOverlayTag) return true;
  return false;
}

}  // namespace

// An image carries at most one overlay, so repeated calls are harmless. A 100 × 40 image gets a 94
// × 36 overlay at (4, 4), reaching to x = 98 and y = 40.
void flashOn(engine::Node* sprite) {
  if (!sprite) return;
  UGLayerColor* overlay = UGLayerColor::create();
  overlay->initWithColor(engine::Color4B(255, 255, 255, 100));
  const engine::Size size = sprite->getContentSize();
  overlay->setContentSize(engine::Size(size.width - 6, size.height - 4));
  overlay->setPosition(4, 4);
  overlay->setTag(kOverlayTag);
  if (hasOverlay(sprite)) return;
  sprite->addChild(overlay);
}

void flashOff(engine::Node* sprite) {
  if (sprite && hasOverlay(sprite)) sprite->removeChildByTag(kOverlayTag, true);
}

// Overlapping flashes have separate timers but share one overlay, so the first timer to end
// removes it.
void flash(engine::Node* sprite) {
  if (!sprite) return;
  flashOn(sprite);
  sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kFlashSeconds),
                                             engine::CallFuncN::create([](engine::Node* node) { flashOff(node); })));
}

// Both images are marked because the item may be showing either; other senders are ignored.
void handleFlashButton(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::MenuItemSprite*>(sender);
  if (!item) return;
  flash(item->getNormalImage());
  flash(item->getSelectedImage());
}

void checkFlash(engine::MenuItemSprite* item) {
  if (!item) return;
  if (item->isSelected()) {
    flashOn(item->getNormalImage());
    flashOn(item->getSelectedImage());
  } else {
    flashOff(item->getNormalImage());
    flashOff(item->getSelectedImage());
  }
}

}  // namespace ButtonFlash
