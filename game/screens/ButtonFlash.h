// The pressed-button feedback shared by scenes and overlays: a translucent white overlay (tag 999)
// on a button image while it is held and for 0.1 s after a click.
#pragma once

namespace engine {
class MenuItemSprite;
class Node;
class Ref;
}  // namespace engine

namespace ButtonFlash {

inline constexpr int kOverlayTag = 999;
inline constexpr float kFlashSeconds = 0.1f;

void flashOn(engine::Node* sprite);
void flashOff(engine::Node* sprite);
// flashOn now, flashOff after kFlashSeconds.
void flash(engine::Node* sprite);
void handleFlashButton(engine::Ref* sender);
void checkFlash(engine::MenuItemSprite* item);

}  // namespace ButtonFlash
