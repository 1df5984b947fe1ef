/*
 * Records shapes as polygons and hands them to the renderer on every draw. Lines, rectangles and
 * dots become corner lists for drawPolygon, which appends to one list that draw walks in the order
 * of adding. Points are stored untransformed; draw passes the transform along.
 */
#include "engine/DrawNode.h"

#include <cmath>

#include "engine/Renderer.h"

namespace engine {

DrawNode* DrawNode::create() {
  auto* node = new DrawNode();
  node->init();
  node->autorelease();
  return node;
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B border) {
  if (points.size() >= 3) polygons_.push_back(Polygon{points, fill, borderWidth, border});
}

void DrawNode::drawSolidRect(Vec2 o, Vec2 d, Color4B color) {
  drawPolygon({o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)}, color, 0, color);
}

void DrawNode::drawRect(Vec2 o, Vec2 d, Color4B color) {
  // Zero fill alpha makes draw skip the inside, leaving a border one unit wide.
  drawPolygon({o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)}, Color4B(0, 0, 0, 0), 1, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color) {
  Vec2 dir = to - from;
  float len = dir.length();
  if (len <= 0) return;
  // Half a unit to each side gives a line one unit wide: from (0, 0) to (10, 0), n is (0, 0.5) and
  // the corners lie at y 0.5 and -0.5.
  Vec2 n(-dir.y / len * 0.5f, dir.x / len * 0.5f);
  drawPolygon({from + n, to + n, to - n, from - n}, color, 0, color);
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4B color) {
  std::vector<Vec2> points;
  for (int i = 0; i < 12; ++i) {
    float a = float(i) * 3.14159265f / 6;
    points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
  }
  drawPolygon(points, color, 0, color);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B) {
  // Alpha scales by opacity / 255, rounded down: 128 at opacity 128 gives 64.
  auto scaled = [opacity](Color4B c) { return Color4B(c.r, c.g, c.b, std::uint8_t(unsigned(c.a) * opacity / 255)); };
  for (const auto& p : polygons_) {
    if (p.fill.a > 0) renderer.drawPolygon(p.points, transform, scaled(p.fill));
    if (p.borderWidth > 0 && p.border.a > 0) {
      // Outlines as thin quads along each edge.
      for (std::size_t i = 0; i < p.points.size(); ++i) {
        // The modulo joins the last point back to the first.
        Vec2 a = p.points[i], b = p.points[(i + 1) % p.points.size()];
        Vec2 dir = b - a;
        float len = dir.length();
        // Repeated points have no direction; dividing by their zero length would give NaN.
        if (len <= 0) continue;
        Vec2 n(-dir.y / len * p.borderWidth * 0.5f, dir.x / len * p.borderWidth * 0.5f);
        renderer.drawPolygon({a + n, b + n, b - n, a - n}, transform, scaled(p.border));
      }
    }
  }
}

}  // namespace engine
