#include "game/screens/MenuFocus.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "game/screens/ChapterScene.h"
#include "game/screens/ShareLayer.h"
#include "game/screens/UGLayerColor.h"

namespace {

// Never destroyed: a button released after the director would reach a director that is gone.
engine::Ptr<engine::MenuItem>& focusedItem() {
  static auto* item = new engine::Ptr<engine::MenuItem>();
  return *item;
}

// The focused button is drawn this much larger; its own pressed look would hide its text.
constexpr float kFocusScale = 1.12f;

// The focused button's scale before it was enlarged.
engine::Vec2& scaleBeforeFocus() {
  static engine::Vec2 scale(1, 1);
  return scale;
}

void enlarge(engine::MenuItem* item) {
  scaleBeforeFocus() = engine::Vec2(item->getScaleX(), item->getScaleY());
  item->setScale(item->getScaleX() * kFocusScale, item->getScaleY() * kFocusScale);
}

void restore(engine::MenuItem* item) { item->setScale(scaleBeforeFocus().x, scaleBeforeFocus().y); }

// The way the stick points while it is held, (0, 0) once released.
engine::Vec2& heldDirection() {
  static engine::Vec2 direction;
  return direction;
}

engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A button a tap would press now: enabled, shown, in a working menu, on the screen.
bool isTappable(engine::MenuItem* item) {
  auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
  if (!menu || !menu->isEnabled() || !menu->isRunning() || !item->isEnabled() || !item->isVisibleUpToRoot()) return false;
  const engine::Size screen = engine::Director::getInstance().getVisibleSize();
  const engine::Vec2 c = centreOf(item);
  return c.x >= 0 && c.x <= screen.width && c.y >= 0 && c.y <= screen.height;
}

void collectTappable(engine::Node* node, std::vector<engine::MenuItem*>& out) {
  for (engine::Node* child : node->getChildren()) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
      if (isTappable(item)) out.push_back(item);
    }
    collectTappable(child, out);
  }
}

std::vector<engine::MenuItem*> tappableButtons(engine::Scene* scene) {
  std::vector<engine::MenuItem*> buttons;
  if (scene) collectTappable(scene, buttons);
  return buttons;
}

// The button a first press shows: the one nearest the middle of the screen.
engine::MenuItem* firstButton(const std::vector<engine::MenuItem*>& buttons) {
  const engine::Size screen = engine::Director::getInstance().getVisibleSize();
  const engine::Vec2 middle(screen.width / 2, screen.height / 2);
  engine::MenuItem* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (engine::MenuItem* item : buttons) {
    const engine::Vec2 d = centreOf(item) - middle;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = item;
    }
  }
  return best;
}

// The nearest button on the side `direction` points to, buttons off its line counting as farther.
engine::MenuItem* nextButton(const std::vector<engine::MenuItem*>& buttons, engine::MenuItem* from,
                             engine::Vec2 direction) {
  const engine::Vec2 start = centreOf(from);
  engine::MenuItem* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (engine::MenuItem* item : buttons) {
    if (item == from) continue;
    const engine::Vec2 d = centreOf(item) - start;
    const float along = d.x * direction.x + d.y * direction.y;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    if (along <= 0.5f) continue;
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = item;
    }
  }
  return best;
}

bool contains(const std::vector<engine::MenuItem*>& buttons, const engine::MenuItem* item) {
  for (engine::MenuItem* button : buttons)
    if (button == item) return true;
  return false;
}

// The focused button when it can still be tapped, else none.
engine::MenuItem* liveFocus(const std::vector<engine::MenuItem*>& buttons) {
  engine::Ptr<engine::MenuItem>& item = focusedItem();
  if (item && !contains(buttons, item.get())) {
    restore(item.get());
    item = nullptr;
  }
  return item.get();
}

void dispatchTouch(engine::EventDispatcher::TouchPhase phase, engine::Touch* touch) {
  engine::Director::getInstance().getEventDispatcher().dispatchTouches(phase, {touch});
}

}  // namespace

engine::MenuItem* MenuFocus::focused() { return focusedItem().get(); }

void MenuFocus::release() { heldDirection() = engine::Vec2(); }

void MenuFocus::clear() {
  release();
  focus(nullptr);
}

void MenuFocus::focus(engine::MenuItem* item) {
  engine::Ptr<engine::MenuItem>& current = focusedItem();
  if (current == item) return;
  if (current) restore(current.get());
  current = item;
  if (item) enlarge(item);
}

void MenuFocus::move(float angle) {
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  engine::Vec2 direction(std::cos(angle), std::sin(angle));
  // Four ways: the stronger axis wins.
  direction = std::fabs(direction.x) >= std::fabs(direction.y) ? engine::Vec2(direction.x > 0 ? 1.0f : -1.0f, 0)
                                                               : engine::Vec2(0, direction.y > 0 ? 1.0f : -1.0f);
  // One step per push: an analog stick held over reports many small changes of angle.
  engine::Vec2& held = heldDirection();
  if (held.x == direction.x && held.y == direction.y) return;
  held = direction;
  engine::Vec2 strip;
  if (direction.y == 0 && stripCentre(scene, strip)) {
    // The strip follows the finger: dragging it left brings the next level in.
    swipe(strip, -direction.x * ChapterScene::kPageSpacing);
    return;
  }
  const std::vector<engine::MenuItem*> buttons = tappableButtons(scene);
  engine::MenuItem* current = liveFocus(buttons);
  if (!current) {
    focus(firstButton(buttons));
    return;
  }
  if (engine::MenuItem* next = nextButton(buttons, current, direction)) focus(next);
}

void MenuFocus::activate() {
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  const std::vector<engine::MenuItem*> buttons = tappableButtons(scene);
  engine::MenuItem* current = liveFocus(buttons);
  engine::Vec2 strip;
  if (!current && stripCentre(scene, strip)) {
    tap(strip);
    return;
  }
  if (!current) {
    focus(firstButton(buttons));
    return;
  }
  tap(centreOf(current));
  // The focus stays while the button can still be pressed (a toggle, say).
  if (!contains(tappableButtons(engine::Director::getInstance().getRunningScene()), focusedItem().get())) focus(nullptr);
}

void MenuFocus::tap(engine::Vec2 at) {
  engine::Ptr<engine::Touch> touch(engine::Touch::create(kTouchId, at));
  dispatchTouch(engine::EventDispatcher::TouchPhase::Began, touch.get());
  dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, touch.get());
}

void MenuFocus::swipe(engine::Vec2 from, float dx) {
  engine::Ptr<engine::Touch> touch(engine::Touch::create(kTouchId, from));
  dispatchTouch(engine::EventDispatcher::TouchPhase::Began, touch.get());
  touch->moveTo(from + engine::Vec2(dx, 0));
  dispatchTouch(engine::EventDispatcher::TouchPhase::Moved, touch.get());
  dispatchTouch(engine::EventDispatcher::TouchPhase::Ended, touch.get());
}

bool MenuFocus::stripCentre(engine::Scene* scene, engine::Vec2& at) {
  auto* chapters = dynamic_cast<ChapterScene*>(scene);
  if (!chapters || !chapters->getChapterLayer() || chapters->getShareLayer()->isVisible()) return false;
  if (chapters->getChapterLayer()->getContentSize().width <= 0) return false;  // no levels
  at = chapters->getCurrentBoxCentre();
  return true;
}
