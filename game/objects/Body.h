// A collision footprint on the ground: where an object stands, how it moves and turns, and a few
// display flags its faces copy each frame. There is no physics world: each body steps itself and
// Utils::b2Interact answers, pair by pair, whether two bodies overlap.
//
// Units: world pixels, pixels per second, degrees (counter-clockwise), seconds.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

class b2Body;

class Body : public engine::Ref {
 public:
  Body() { initialize(); }
  ~Body() override = default;

  // Plain field reads and writes that no shape changes: final, so calls through a Body are direct.

  virtual bool isRect() const final { return rect_; }
  virtual void setRect(bool value) final { rect_ = value; }
  virtual engine::Vec2 getPosition() const final { return position_; }
  virtual void setPosition(engine::Vec2 value) final { position_ = value; }
  virtual engine::Vec2 getVelocity() const final { return velocity_; }
  virtual void setVelocity(engine::Vec2 value) final { velocity_ = value; }
  virtual float getRotationVelocity() const final { return rotationVelocity_; }
  virtual void setRotationVelocity(float value) final { rotationVelocity_ = value; }
  virtual bool isPhysical() const final { return physical_; }
  virtual void setPhysical(bool value) final { physical_ = value; }
  virtual bool isVisible() const final { return visible_; }
  virtual void setVisible(bool value) final { visible_ = value; }
  virtual int getPriority() const final { return priority_; }
  virtual void setPriority(int value) final { priority_ = value; }
  virtual float getRotation() const final { return rotation_; }
  virtual void setRotation(float value) final { rotation_ = value; }
  virtual float getScaleX() const final { return scaleX_; }
  virtual float getScaleY() const final { return scaleY_; }
  virtual engine::Vec2 getAnchorPoint() const final { return anchorPoint_; }
  virtual void setAnchorPoint(engine::Vec2 value) final { anchorPoint_ = value; }
  virtual float getRotationSkewY() const final { return rotationSkewY_; }
  virtual void setRotationSkewY(float value) final { rotationSkewY_ = value; }
  virtual float getRotationSkewX() const final { return rotationSkewX_; }
  virtual void setRotationSkewX(float value) final { rotationSkewX_ = value; }
  virtual bool isFlipX() const final { return flipX_; }
  virtual void setFlipX(bool value) final { flipX_ = value; }
  virtual bool isFlipY() const final { return flipY_; }
  virtual void setFlipY(bool value) final { flipY_ = value; }
  // Not owned; no object of the game attaches one.
  virtual b2Body* getBox2DBody() const final { return box2DBody_; }
  virtual void setBox2DBody(b2Body* value) final { box2DBody_ = value; }
  virtual bool isFreeze() const final { return freeze_; }
  virtual void setFreeze(bool value) final { freeze_ = value; }

  // Restores every field above to its default.
  void initialize();

  // Both scales at once; getScale() answers the horizontal one.
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  float getScale() const { return scaleX_; }

  engine::Vec2 getNextPosition(float dt) const { return position_ + velocity_ * dt; }
  float getNextRotation(float dt) const { return rotation_ + dt * rotationVelocity_; }
  // One frame of motion: a frozen body stays put but still turns.
  void update(float dt) {
    if (!freeze_) position_ = getNextPosition(dt);
    rotation_ = getNextRotation(dt);
  }

  // Shapes answer through their own overrides; a bare body contains nothing.
  bool contains(engine::Vec2) const { return false; }
  bool nearby(engine::Vec2) const { return false; }

  // Whether the rect flag names the shape this body really has: the overlap test reads a box's
  // sizes or an arc's radius as the flag says, and a bare body (or a flag set by hand) has none.
  bool hasFlaggedShape() const { return rect_ ? shape_ == Shape::kBox : shape_ == Shape::kArc; }
  // A RectBody, whatever its flag says (only a RectBody is made with a box shape).
  bool isBoxShaped() const { return shape_ == Shape::kBox; }

 protected:
  enum class Shape : unsigned char { kNone, kBox, kArc };
  // For the shape classes: the shape is fixed for the body's life; initialize() leaves it alone.
  explicit Body(Shape shape) : shape_(shape) { initialize(); }

 private:
  bool rect_;
  engine::Vec2 position_;
  engine::Vec2 velocity_;
  float rotationVelocity_;
  bool physical_;
  bool visible_;
  int priority_;
  float rotation_;
  float scaleX_;
  float scaleY_;
  engine::Vec2 anchorPoint_;
  float rotationSkewY_;
  float rotationSkewX_;
  bool flipX_;
  bool flipY_;
  b2Body* box2DBody_;
  bool freeze_;
  Shape shape_ = Shape::kNone;
};
