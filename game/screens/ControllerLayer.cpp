/*
 * Turns one finger into stick events: a touch in the catchment area places and shows the layer,
 * moves update the velocity and fire its angle, and the end resets everything and fires a release.
 * Visibility doubles as the busy flag, so a second finger is refused while the first is held.
 * Between touches the layer rests at (0, 0), which the placing of the next touch relies on.
 */
#include "game/screens/ControllerLayer.h"

#include <cmath>

#include "engine/Director.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/View.h"
#include "game/model/GameModel.h"

using engine::Vec2;

namespace {
// The top of the screen belongs to the heads-up display (pause button, score).
constexpr float HUD_STRIP_HEIGHT = 50.0f;
// Out of 255, so the knob is about 39% opaque.
constexpr std::uint8_t KNOB_OPACITY = 100;
}  // namespace

ControllerLayer::ControllerLayer(View* parentView) : parentView(parentView) {
  center = Vec2(48, 48);
  velocity = Vec2(0, 0);
  initialize();
  setVisible(false);
}

ControllerLayer* ControllerLayer::create(View* parentView) { return new ControllerLayer(parentView); }

void ControllerLayer::initialize() {
  createLayers();
  createLayersContent();
  createTouchListener();
}

void ControllerLayer::createLayers() {
  knob = engine::Sprite::create("special-analog.png");
  knob->setPosition(center);
  knob->setOpacity(KNOB_OPACITY);
  addChild(knob.get(), 1);
}

void ControllerLayer::createLayersContent() {}

void ControllerLayer::createTouchListener() {
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
  touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
  touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  // A cancelled touch ends like a lifted finger; otherwise the stick would stay visible and refuse
  // further touches.
  touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener.get(),
                                                                                              this);
}

bool ControllerLayer::isInCatchmentArea(Vec2 point) const {
  const Node* container = getParent();
  if (!container) return false;
  const engine::Size size = container->getContentSize();
  const Vec2 origin = container->getPosition();
  const engine::Rect area(origin.x, origin.y, size.width, size.height);
  return area.containsPoint(point);
}

bool ControllerLayer::onTouchBegan(engine::Touch* touch) {
  if (isVisible()) return false;  // the stick already holds a finger
  const Vec2 point = convertToNodeSpace(touch->getLocation());
  const float screenHeight = GameModel::getInstance()->getDisplayResolutionSize().height;
  // On a screen 320 high, touches above y 270 are left to the display.
  if (point.y > screenHeight - HUD_STRIP_HEIGHT) return false;
  if (!isInCatchmentArea(point)) return false;
  const Vec2 containerPosition = getParent()->getPosition();
  // Brings the stick's centre under the finger: with the container at the origin, a touch at (120,
  // 90) puts the layer at (72, 42), and adding the centre (48, 48) gives the touch point again.
  setPosition((point - containerPosition) - center);
  active = true;
  setVisible(true);
  return true;
}

void ControllerLayer::onTouchMoved(engine::Touch* touch) {
  if (!active) return;
  updateVelocity(convertToNodeSpace(touch->getLocation()));
  auto* event = DataEvent::create();
  event->setEventCode(EVENT_STICK_MOVED);
  event->setArgumentFloat(getAngle());
  if (parentView) parentView->fireEvent(event);
}

void ControllerLayer::onTouchEnded(engine::Touch*) {
  handleLastTouch();
  setVisible(false);
  auto* event = GameEvent::create();
  event->setEventCode(EVENT_STICK_RELEASED);
  if (parentView) parentView->fireEvent(event);
}

// Inside the radius the knob sits at the finger and the velocity is the offset divided by 43.
// Beyond it the offset is cut to length 43, so the velocity has length 1. A finger 86 to the right
// gives offset (43, 0), moves the base by 43 * (1 - 43 / 86) = 21.5, and leaves the rest of the
// gap to later moves. The division is reached just for distances above 43, so it cannot be by
// zero.
void ControllerLayer::updateVelocity(Vec2 point) {
  Vec2 offset = point - center;
  const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  const float angle = std::atan2(offset.y, offset.x);
  const bool beyondRim = distance > RADIUS;
  if (beyondRim) {
    offset = Vec2(std::cos(angle) * RADIUS, std::sin(angle) * RADIUS);
    // The base drifts after a finger that left the radius.
    setPosition(getPosition() + offset * (1.0f - RADIUS / distance));
  }
  velocity = offset * (1.0f / RADIUS);
  knob->setPosition(beyondRim ? center + offset : point);
}

// Ranges from -π to π, with up at π/2. The radius scales both arguments alike and leaves the angle
// unchanged. A centred stick gives 0, the same as pushing right.
float ControllerLayer::getAngle() const {
  const float angle = std::atan2(velocity.y, velocity.x);
  return std::atan2(std::sin(angle) * RADIUS, std::cos(angle) * RADIUS);
}

void ControllerLayer::resetJoystick() { updateVelocity(center); }

void ControllerLayer::handleLastTouch() {
  if (!active) return;
  resetJoystick();
  active = false;
  // Undoes the placing and any drift, so the next touch is converted from the rest position.
  setPosition(Vec2(0, 0));
}

void ControllerLayer::onExit() {
  AbstractLayer::onExit();
  removeAllChildrenWithCleanup(true);
}
