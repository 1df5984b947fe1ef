// The body helpers of Utils: the overlap test of two bodies and the point and outline helpers.
//
// The overlap test runs Box2D's narrow phase on shapes built on the stack for the call. Before
// that it rejects pairs whose bounding boxes lie further apart than any contact Box2D reports:
// its polygon skin reaches 0.02 pixels past each box (and, corner to corner, that skin measured
// along a face normal reaches about 0.03 along an axis), so a gap of a whole pixel can never be a
// contact. The game asks mostly about pairs far apart, and those never reach Box2D. Nor do two
// unturned boxes that overlap by more than a pixel each way: Box2D's clipping then always keeps
// the incident edge's points, since each one's reference face and the edge's span overlap.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/DrawNode.h"
#include "game/model/Utils.h"
#include "game/objects/ArcBody.h"
#include "game/objects/BodyOverlap.h"
#include "game/objects/RectBody.h"

namespace {

// Far beyond the reach of Box2D's skin, and of float rounding at level coordinates.
constexpr float kRejectMargin = 1.0f;

// Degrees to radians with the rounded pi the bodies have always used.
float toRadians(float degrees) { return static_cast<float>(static_cast<double>(degrees) * 3.14 / 180.0); }

// Half extents along x and y of a box of scaled half sizes (hx, hy) turned by any angle: exact when
// unrotated, the circumscribed circle otherwise (so no trigonometry is needed to reject).
struct Extent {
  float x;
  float y;
};

// False when the shape is malformed (negative sizes): then Box2D alone decides.
bool boundsOf(Body* body, Extent& out) {
  if (body->isRect()) {
    auto* box = static_cast<RectBody*>(body);
    const float hx = box->getWidth() / 2;
    const float hy = box->getHeight() / 2;
    if (!(hx >= 0 && hy >= 0)) return false;
    if (body->getRotation() == 0) {
      out = {hx, hy};
    } else {
      const float r = std::sqrt(hx * hx + hy * hy);
      out = {r, r};
    }
    return true;
  }
  const float r = static_cast<ArcBody*>(body)->getRadius();
  if (!(r >= 0)) return false;
  out = {r, r};
  return true;
}

}  // namespace

bool BodyOverlap::farApart(Body* a, Body* b) {
  Extent ea{};
  Extent eb{};
  if (!boundsOf(a, ea) || !boundsOf(b, eb)) return false;
  const engine::Vec2 pa = a->getPosition();
  const engine::Vec2 pb = b->getPosition();
  // Written so that NaN never rejects.
  return std::fabs(pa.x - pb.x) - (ea.x + eb.x) > kRejectMargin ||
         std::fabs(pa.y - pb.y) - (ea.y + eb.y) > kRejectMargin;
}

bool BodyOverlap::deeplyOverlapping(Body* a, Body* b) {
  if (!a->isRect() || !b->isRect() || a->getRotation() != 0 || b->getRotation() != 0) return false;
  auto* boxA = static_cast<RectBody*>(a);
  auto* boxB = static_cast<RectBody*>(b);
  const float ax = boxA->getWidth() / 2, ay = boxA->getHeight() / 2;
  const float bx = boxB->getWidth() / 2, by = boxB->getHeight() / 2;
  // Boxes thinner than the margin are left to Box2D, which may see them as degenerate.
  if (!(ax > kRejectMargin && ay > kRejectMargin && bx > kRejectMargin && by > kRejectMargin)) return false;
  const engine::Vec2 pa = a->getPosition();
  const engine::Vec2 pb = b->getPosition();
  // Written so that NaN never accepts.
  return (ax + bx) - std::fabs(pa.x - pb.x) > kRejectMargin && (ay + by) - std::fabs(pa.y - pb.y) > kRejectMargin;
}

namespace {

// Most bodies are not turned: their rotation is the identity Box2D would compute from sin 0 and
// cos 0, without calling either.
b2Transform transformOf(Body* body) {
  const engine::Vec2 p = body->getPosition();
  const float degrees = body->getRotation();
  b2Rot rotation;
  if (degrees == 0 && !std::signbit(degrees))
    rotation.SetIdentity();
  else
    rotation.Set(toRadians(degrees));
  return b2Transform(b2Vec2(p.x, p.y), rotation);
}

void makeBox(Body* body, b2PolygonShape& shape) {
  auto* box = static_cast<RectBody*>(body);
  shape.SetAsBox(box->getWidth() / 2, box->getHeight() / 2);
}

// Unscaled radius: the sector's opening and the scale play no part in overlap.
void makeCircle(Body* body, b2CircleShape& shape) {
  shape.m_p.SetZero();
  shape.m_radius = static_cast<ArcBody*>(body)->getRadius();
}

}  // namespace

bool BodyOverlap::collide(Body* a, Body* b) {
  const b2Transform xfA = transformOf(a);
  const b2Transform xfB = transformOf(b);
  b2Manifold manifold;
  manifold.pointCount = 0;
  if (a->isRect() && b->isRect()) {
    b2PolygonShape sa;
    b2PolygonShape sb;
    makeBox(a, sa);
    makeBox(b, sb);
    b2CollidePolygons(&manifold, &sa, xfA, &sb, xfB);
  } else if (a->isRect()) {
    b2PolygonShape sa;
    b2CircleShape sb;
    makeBox(a, sa);
    makeCircle(b, sb);
    b2CollidePolygonAndCircle(&manifold, &sa, xfA, &sb, xfB);
  } else if (b->isRect()) {
    b2CircleShape sa;
    b2PolygonShape sb;
    makeCircle(a, sa);
    makeBox(b, sb);
    b2CollidePolygonAndCircle(&manifold, &sb, xfB, &sa, xfA);
  } else {
    b2CircleShape sa;
    b2CircleShape sb;
    makeCircle(a, sa);
    makeCircle(b, sb);
    b2CollideCircles(&manifold, &sa, xfA, &sb, xfB);
  }
  return manifold.pointCount > 0;
}

bool Utils::b2Interact(Body* a, Body* b) {
  if (!a || !b || !a->isPhysical() || !b->isPhysical()) return false;
  if (!a->hasFlaggedShape() || !b->hasFlaggedShape()) return false;
  if (BodyOverlap::farApart(a, b)) return false;
  return BodyOverlap::deeplyOverlapping(a, b) || BodyOverlap::collide(a, b);
}

bool Utils::isPointInRectangle(engine::Vec2 p, engine::Vec2 centre, float width, float height) {
  return centre.x - width / 2 <= p.x && p.x <= centre.x + width / 2 && centre.y - height / 2 <= p.y &&
         p.y <= centre.y + height / 2;
}

void Utils::drawObject(RectBody* body, engine::DrawNode* node) {
  const engine::Vec2 p = body->getPosition();
  const float hw = body->getWidth() / 2;
  const float hh = body->getHeight() / 2;
  const engine::Color4B red(255, 0, 0, 255);
  node->drawPolygon({{p.x - hw, p.y + hh}, {p.x + hw, p.y + hh}, {p.x + hw, p.y - hh}, {p.x - hw, p.y - hh}}, red,
                    3, red);
}
