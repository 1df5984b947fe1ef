// An axis-aligned box body (it turns with its rotation in the overlap test). Every body the game
// creates is one.
#pragma once

#include "engine/Value.h"
#include "game/objects/Body.h"

class RectBody final : public Body {
 public:
  RectBody(float width, float height);
  // Autoreleased: the owner takes the reference it keeps.
  static RectBody* create(float width, float height);

  virtual const engine::ValueMap& getProperties() const { return properties_; }
  virtual engine::ValueMap& getProperties() { return properties_; }
  virtual void setProperties(const engine::ValueMap& value) { properties_ = value; }
  // Whether p lies in the box, edges included; the scale plays no part.
  virtual bool contains(engine::Vec2 p) const { return containsInDistance(p, 1.0f); }

  // The box's extents grown by the factor k around its centre (unscaled width and height).
  bool containsInDistance(engine::Vec2 p, float k) const;

  // Scaled extents; the setters store what makes the getter answer the value given.
  float getWidth() const { return width_ * getScale(); }
  float getHeight() const { return height_ * getScale(); }
  void setWidth(float w) { width_ = w / getScale(); }
  void setHeight(float h) { height_ = h / getScale(); }

 private:
  engine::ValueMap properties_;
  float width_;
  float height_;
};
