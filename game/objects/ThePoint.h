// An (x, y) pair kept in object lists: the points of a knocked-out character's fall, x a world x
// and y a lift above the ground.
#pragma once

#include "engine/Ref.h"

class ThePoint : public engine::Ref {
 public:
  ThePoint(float x, float y) : x_(x), y_(y) {}
  ~ThePoint() override = default;
  // Autoreleased: the owner takes the reference it keeps.
  static ThePoint* create(float x, float y) {
    auto* point = new ThePoint(x, y);
    point->autorelease();
    return point;
  }

  virtual float getX() const { return x_; }
  virtual void setX(float value) { x_ = value; }
  virtual float getY() const { return y_; }
  virtual void setY(float value) { y_ = value; }

 private:
  float x_;
  float y_;
};
