// The body helpers of Utils: the overlap test of two bodies and the point and outline helpers.
//
// The overlap test runs Box2D's narrow phase on shapes built on the stack for the call. Before
// that it rejects pairs whose bounding boxes lie further apart than any contact Box2D reports:
// its polygon skin reaches 0.02 pixels past each box (and, corner to corner, that skin measured
// along a face normal reaches about 0.03 along an axis), so a gap of a whole pixel can never be a
// contact. The game asks mostly about pairs far apart, and those never reach Box2D. Nor do most
// pairs of unturned boxes: for two boxes Box2D's separating axis is one of x and y, and when the
// gap along it is within the skin the clipping keeps both points of the incident edge, whose span
// overlaps the reference face's (the gap along the other axis is within the skin too).
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/DrawNode.h"
#include "game/model/Utils.h"
#include "game/objects/ArcBody.h"
#include "game/objects/BodyOverlap.h"
#include "game/objects/RectBody.h"

namespace {

// Far beyond the reach of Box2D's skin, and of float rounding at level coordinates.
constexpr float kRejectMargin = 1.0f;
// The skin of two polygons together (b2_polygonRadius twice), and a margin around it wider than
// the rounding of a gap between boxes of these sizes standing this far out (a float's step is
// 0.002 below 16,384).
constexpr float kBox2DSkin = 2 * b2_polygonRadius;
constexpr float kSkinRounding = 0.005f;
constexpr float kFarthestPlace = 16384;
constexpr float kLargestHalfSize = 4096;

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

namespace {

// Two unturned boxes, read through their own (final) type: no virtual calls.
BodyOverlap::Answer unturnedBoxAnswer(const RectBody& boxA, const RectBody& boxB) {
  if (boxA.getRotation() != 0 || boxB.getRotation() != 0) return BodyOverlap::Answer::Unknown;
  const float ax = boxA.getWidth() / 2, ay = boxA.getHeight() / 2;
  const float bx = boxB.getWidth() / 2, by = boxB.getHeight() / 2;
  // Boxes thinner than a pixel are left to Box2D, which may see them as degenerate; so are sizes
  // and places beyond where the rounding stays within the margin.
  auto fits = [](float half) { return half > 1 && half < kLargestHalfSize; };
  if (!(fits(ax) && fits(ay) && fits(bx) && fits(by))) return BodyOverlap::Answer::Unknown;
  const engine::Vec2 pa = boxA.getPosition();
  const engine::Vec2 pb = boxB.getPosition();
  auto near = [](engine::Vec2 p) { return std::fabs(p.x) < kFarthestPlace && std::fabs(p.y) < kFarthestPlace; };
  if (!near(pa) || !near(pb)) return BodyOverlap::Answer::Unknown;
  const float gap = std::max(std::fabs(pa.x - pb.x) - (ax + bx), std::fabs(pa.y - pb.y) - (ay + by));
  // Both gaps and Box2D's own separations carry a rounding error far below the margin at any
  // street coordinate; NaN and infinities are left to Box2D.
  if (gap < kBox2DSkin - kSkinRounding) return BodyOverlap::Answer::Contact;
  if (gap > kBox2DSkin + kSkinRounding) return BodyOverlap::Answer::Apart;
  return BodyOverlap::Answer::Unknown;
}

}  // namespace

BodyOverlap::Answer BodyOverlap::unturnedBoxes(Body* a, Body* b) {
  if (!a->isRect() || !b->isRect() || !a->hasFlaggedShape() || !b->hasFlaggedShape()) return Answer::Unknown;
  return unturnedBoxAnswer(static_cast<const RectBody&>(*a), static_cast<const RectBody&>(*b));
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

namespace {

// The quick answer where there is one, otherwise the bounds test and Box2D.
bool settle(BodyOverlap::Answer quick, Body* a, Body* b) {
  if (quick == BodyOverlap::Answer::Contact) return true;
  if (quick == BodyOverlap::Answer::Apart) return false;
  return !BodyOverlap::farApart(a, b) && BodyOverlap::collide(a, b);
}

}  // namespace

bool Utils::b2Interact(Body* a, Body* b) {
  if (!a || !b) return false;
  // Most pairs are two boxes: asked the same questions through their own final type.
  if (a->isBoxShaped() && b->isBoxShaped()) {
    const RectBody& boxA = static_cast<const RectBody&>(*a);
    const RectBody& boxB = static_cast<const RectBody&>(*b);
    if (!boxA.isPhysical() || !boxB.isPhysical()) return false;
    if (!boxA.hasFlaggedShape() || !boxB.hasFlaggedShape()) return false;
    return settle(unturnedBoxAnswer(boxA, boxB), a, b);
  }
  if (!a->isPhysical() || !b->isPhysical()) return false;
  if (!a->hasFlaggedShape() || !b->hasFlaggedShape()) return false;
  // Turned bodies go straight to the bounds test and Box2D.
  const bool unturned = a->getRotation() == 0 && b->getRotation() == 0;
  return settle(unturned ? BodyOverlap::unturnedBoxes(a, b) : BodyOverlap::Answer::Unknown, a, b);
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
