/*
 * Shows the jump and punch buttons and turns touches on them into events for the parent view. One
 * listener serves both buttons, and each button remembers the touch that pressed it, so two
 * fingers can work them independently. Later moves and lifts are matched by that touch, not by
 * where the finger is.
 */
#include "game/screens/PadLayer.h"

#include "engine/Director.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/View.h"
#include "game/model/GameModel.h"
#include "game/model/Utils.h"

using engine::Vec2;

// The listener is set up before parentView is stored; its callbacks read the member when a touch
// arrives, not when they are created.
PadLayer::PadLayer(View* parentView) {
  initialize();
  touchA = nullptr;
  touchB = nullptr;
  this->parentView = parentView;
}

PadLayer* PadLayer::create(View* parentView) { return new PadLayer(parentView); }

void PadLayer::initialize() {
  createLayers();
  createLayersContent();
  createTouchListener();
}

// Nothing to build here, as the sprites are added straight to this layer.
void PadLayer::createLayers() {}

void PadLayer::createLayersContent() {
  const float width = GameModel::getInstance()->getDisplayResolutionSize().width;
  buttonA = engine::Sprite::create("special-button-a.png");
  // The two positions are 80 apart, the same as BUTTON_SIZE, so the squares meet without a gap: at
  // width 480, A is at x 440 and B at 360.
  buttonA->setPosition(Vec2(width - 40, 50));
  buttonA->setOpacity(RELEASED_OPACITY);
  addChild(buttonA.get());
  buttonB = engine::Sprite::create("special-button-b.png");
  buttonB->setPosition(Vec2(width - 120, 50));
  buttonB->setOpacity(RELEASED_OPACITY);
  addChild(buttonB.get());
}

void PadLayer::createTouchListener() {
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
  touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
  touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener.get(),
                                                                                              this);
}

// The button's position is in the layer's coordinates, so callers must convert the touch location
// with convertToNodeSpace first.
bool PadLayer::isInsideButton(Vec2 point, const engine::Sprite* button) {
  return Utils::isPointInRectangle(point, button->getPosition(), BUTTON_SIZE, BUTTON_SIZE);
}

void PadLayer::fire(int eventCode) {
  auto* event = GameEvent::create();
  event->setEventCode(eventCode);
  // Without a parent view the event is dropped and the button still lights up.
  if (parentView) parentView->fireEvent(event);
}

bool PadLayer::onTouchBegan(engine::Touch* touch) {
  const Vec2 point = convertToNodeSpace(touch->getLocation());
  // A is tested first, so a point that counts as inside both squares jumps and does not punch.
  if (isInsideButton(point, buttonA.get())) {
    buttonA->setOpacity(PRESSED_OPACITY);
    touchA = touch;
    fire(EVENT_JUMP_PRESSED);
  } else if (isInsideButton(point, buttonB.get())) {
    buttonB->setOpacity(PRESSED_OPACITY);
    touchB = touch;
    fire(EVENT_PUNCH_PRESSED);
  }
  return true;  // claimed but not swallowed: the stick sees the same touch
}

void PadLayer::onTouchMoved(engine::Touch* touch) {
  const Vec2 point = convertToNodeSpace(touch->getLocation());
  // A finger that slides from A onto B still belongs to A: it dims A and never presses B.
  if (touchA == touch) {
    buttonA->setOpacity(isInsideButton(point, buttonA.get()) ? PRESSED_OPACITY : RELEASED_OPACITY);
  } else if (touchB == touch) {
    buttonB->setOpacity(isInsideButton(point, buttonB.get()) ? PRESSED_OPACITY : RELEASED_OPACITY);
  }
}

void PadLayer::onTouchEnded(engine::Touch* touch) {
  const Vec2 point = convertToNodeSpace(touch->getLocation());
  if (touchA == touch) {
    if (isInsideButton(point, buttonA.get())) {
      buttonA->setOpacity(RELEASED_OPACITY);
      touchA = nullptr;
    }
  } else if (touchB == touch) {
    if (isInsideButton(point, buttonB.get())) {
      buttonB->setOpacity(RELEASED_OPACITY);
      touchB = nullptr;
    }
  }
}

void PadLayer::onExit() {
  AbstractLayer::onExit();
  // The sprites leave the layer but stay alive, since buttonA and buttonB hold them too.
  removeAllChildrenWithCleanup(true);
}
