/*
 * Builds autoreleased box bodies and tests points against a box stretched about its centre.
 */
#include "game/objects/RectBody.h"

RectBody::RectBody(float width, float height) : Body(Shape::kBox), width_(width), height_(height) {
  setRect(true);
}

RectBody* RectBody::create(float width, float height) {
  auto* body = new RectBody(width, height);
  body->autorelease();
  return body;
}

bool RectBody::containsInDistance(engine::Vec2 p, float k) const {
  // Half the stretched width: 40 wide with k 1.5 gives 30 each side.
  const float hw = width_ * 0.5f * k;
  const float hh = height_ * 0.5f * k;
  const engine::Vec2 c = getPosition();
  return c.x - hw <= p.x && p.x <= c.x + hw && c.y - hh <= p.y && p.y <= c.y + hh;
}
