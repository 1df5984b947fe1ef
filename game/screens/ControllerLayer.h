// The floating analog stick on the left half of the game screen. It appears under the finger that
// touches its catchment area (the container it sits in), follows that finger when it leaves the
// 43-pixel radius, and reports the direction as an angle in radians through the game scene's View.
#pragma once

#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Sprite.h"
#include "game/screens/AbstractLayer.h"

class View;

class ControllerLayer : public AbstractLayer {
 public:
  static constexpr float RADIUS = 43.0f;

  // Built hidden; `parentView` (not owned) is the view of the scene that shows the stick.
  explicit ControllerLayer(View* parentView);
  // Like every layer, a new one starts in the release pool.
  static ControllerLayer* create(View* parentView);

  virtual void resetJoystick();
  virtual void handleLastTouch();

  void updateVelocity(engine::Vec2 point);
  float getAngle() const;

  engine::Vec2 getCenter() const { return center; }
  engine::Vec2 getVelocity() const { return velocity; }
  bool isActive() const { return active; }
  engine::Sprite* getKnob() const { return knob.get(); }

  void onExit() override;

 private:
  void initialize();
  void createLayers();
  void createLayersContent();
  void createTouchListener();

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  bool isInCatchmentArea(engine::Vec2 point) const;

  engine::Ptr<engine::EventListenerTouchOneByOne> touchListener;
  engine::Vec2 center{48, 48};  // the stick's centre in the layer's own space
  engine::Ptr<engine::Sprite> knob;  // also a child of the layer
  bool active = false;
  engine::Vec2 velocity;        // knob offset ÷ radius
  View* parentView = nullptr;
};
