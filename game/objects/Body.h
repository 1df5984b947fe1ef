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

  virtual bool isRect() const { return rect_; }
  virtual void setRect(bool value) { rect_ = value; }
  virtual engine::Vec2 getPosition() const { return position_; }
  virtual void setPosition(engine::Vec2 value) { position_ = value; }
  virtual engine::Vec2 getVelocity() const { return velocity_; }
  virtual void setVelocity(engine::Vec2 value) { velocity_ = value; }
  virtual float getRotationVelocity() const { return rotationVelocity_; }
  virtual void setRotationVelocity(float value) { rotationVelocity_ = value; }
  virtual bool isPhysical() const { return physical_; }
  virtual void setPhysical(bool value) { physical_ = value; }
  virtual bool isVisible() const { return visible_; }
  virtual void setVisible(bool value) { visible_ = value; }
  virtual int getPriority() const { return priority_; }
  virtual void setPriority(int value) { priority_ = value; }
  virtual float getRotation() const { return rotation_; }
  virtual void setRotation(float value) { rotation_ = value; }
  virtual float getScaleX() const { return scaleX_; }
  virtual float getScaleY() const { return scaleY_; }
  virtual engine::Vec2 getAnchorPoint() const { return anchorPoint_; }
  virtual void setAnchorPoint(engine::Vec2 value) { anchorPoint_ = value; }
  virtual float getRotationSkewY() const { return rotationSkewY_; }
  virtual void setRotationSkewY(float value) { rotationSkewY_ = value; }
  virtual float getRotationSkewX() const { return rotationSkewX_; }
  virtual void setRotationSkewX(float value) { rotationSkewX_ = value; }
  virtual bool isFlipX() const { return flipX_; }
  virtual void setFlipX(bool value) { flipX_ = value; }
  virtual bool isFlipY() const { return flipY_; }
  virtual void setFlipY(bool value) { flipY_ = value; }
  // Not owned; no object of the game attaches one.
  virtual b2Body* getBox2DBody() const { return box2DBody_; }
  virtual void setBox2DBody(b2Body* value) { box2DBody_ = value; }
  virtual bool isFreeze() const { return freeze_; }
  virtual void setFreeze(bool value) { freeze_ = value; }

  // Restores every field above to its default.
  void initialize();

  // Both scales at once; getScale() answers the horizontal one.
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  float getScale() const { return scaleX_; }

  engine::Vec2 getNextPosition(float dt) const { return position_ + velocity_ * dt; }
  float getNextRotation(float dt) const { return rotation_ + dt * rotationVelocity_; }
  // One frame of motion: a frozen body stays put but still turns.
  void update(float dt);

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
