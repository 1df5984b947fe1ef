// The two action buttons at the bottom right of the game screen: A jumps, B punches. A touch that
// begins inside a button's 80 × 80 square presses it (the event fires once, on the way in); sliding
// off dims the button and sliding back brightens it again without firing.
#pragma once

#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/screens/AbstractLayer.h"

class View;

class PadLayer : public AbstractLayer {
 public:
  static constexpr float BUTTON_SIZE = 80.0f;
  static constexpr std::uint8_t RELEASED_OPACITY = 100;
  static constexpr std::uint8_t PRESSED_OPACITY = 255;

  // `parentView` (not owned) is the view of the scene that shows the buttons.
  explicit PadLayer(View* parentView);
  // Like every layer, a new one starts in the release pool.
  static PadLayer* create(View* parentView);

  engine::Sprite* getButtonA() const { return buttonA.get(); }
  engine::Sprite* getButtonB() const { return buttonB.get(); }

  void onExit() override;

 private:
  void initialize();
  void createLayers();
  void createLayersContent();
  void createTouchListener();

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  static bool isInsideButton(engine::Vec2 point, const engine::Sprite* button);
  void fire(int eventCode);

  engine::Ptr<engine::EventListenerTouchOneByOne> touchListener;
  engine::Ptr<engine::Sprite> buttonA;  // jump; also a child of the layer
  engine::Ptr<engine::Sprite> buttonB;  // punch; also a child of the layer
  // The touches that last pressed each button. Held so that a finished touch can never be
  // confused with a new one that happens to reuse its address.
  engine::Ptr<engine::Touch> touchA;
  engine::Ptr<engine::Touch> touchB;
  View* parentView = nullptr;
};
