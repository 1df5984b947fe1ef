/*
 * Answers point tests against a circle or sector around the body's position: distance is checked
 * first, and the bearing matters only when the opening is below 360 degrees.
 */
#include "game/objects/ArcBody.h"

#include <cmath>

namespace {
// The bearing uses this rounded value of pi; answers near sector edges depend on it.
constexpr float kPi = 3.14f;
}  // namespace

ArcBody::ArcBody(float radius, float angle) : Body(Shape::kArc), radius_(radius), angle_(angle) {
  setRect(false);
}

ArcBody* ArcBody::create(float radius, float angle) {
  auto* body = new ArcBody(radius, angle);
  body->autorelease();
  return body;
}

float ArcBody::distanceTo(engine::Vec2 p) const {
  const double dx = p.x - getPosition().x;
  const double dy = p.y - getPosition().y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float ArcBody::bearingTo(engine::Vec2 p) const {
  const float dx = p.x - getPosition().x;
  const float dy = p.y - getPosition().y;
  if (dx == 0) return 90.0f;
  // The arctangent covers only the right half-plane, so points to the left are turned by 180: an
  // offset of (-10, 10) gives about -45, then about 135.
  double theta = std::atan(static_cast<double>(dy) / dx) * 180.0 / static_cast<double>(kPi);
  if (dx < 0) theta += 180.0;
  return static_cast<float>(theta);
}

bool ArcBody::containsInDistance(engine::Vec2 p, float k) const {
  // The comparison is strict: radius 50 at scale 2 with k = 1 admits distances below 100, not 100
  // itself.
  if (!(distanceTo(p) < radius_ * getScale() * k)) return false;
  if (!(angle_ < 360.0f)) return true;
  const float theta = bearingTo(p);
  const float h = angle_ * 0.5f * getScale();
  return getRotation() - h < theta && theta < getRotation() + h;
}

bool ArcBody::nearby(engine::Vec2 p) const {
  return distanceTo(p) < radius_ * 120.0f / 100.0f * getScale() && angle_ == 360.0f;
}
