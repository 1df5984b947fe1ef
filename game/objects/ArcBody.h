// A circle, or a circular sector when its angle is below 360 degrees. Kept for the collision layer:
// the overlap test treats it as a full circle of its unscaled radius.
#pragma once

#include "game/objects/Body.h"

class ArcBody final : public Body {
 public:
  ArcBody(float radius, float angle);
  // Autoreleased: the owner takes the reference it keeps.
  static ArcBody* create(float radius, float angle);

  virtual float getRadius() const { return radius_; }
  virtual float getAngle() const { return angle_; }
  virtual bool contains(engine::Vec2 p) const { return containsInDistance(p, 1.0f); }
  // Within 1.2 radii of a full circle; a sector is never near anything.
  virtual bool nearby(engine::Vec2 p) const;

  // Inside the scaled radius times k and, for a sector, within its opening around the rotation.
  bool containsInDistance(engine::Vec2 p, float k) const;
  // Degrees in (-90, 270) from the centre to p; straight above and straight below both give 90.
  float bearingTo(engine::Vec2 p) const;

 private:
  float distanceTo(engine::Vec2 p) const;

  float radius_;
  float angle_;
};
