// A node for debug shapes: filled polygons, outlines, lines and dots in its own space.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

// Shapes pile up across frames: a caller that redraws a changing shape calls clear() first, or the
// old ones are drawn as well.
class DrawNode : public Node {
 public:
  struct Polygon {
    std::vector<Vec2> points;
    Color4B fill;
    // Centred on the edge, so a width of 4 reaches 2 units outside the shape; 0 or less draws no
    // outline.
    float borderWidth;
    Color4B border;
  };

  static DrawNode* create();
  void drawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B border);
  void drawRect(Vec2 origin, Vec2 destination, Color4B color);  // outline
  void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
  void drawLine(Vec2 from, Vec2 to, Color4B color);
  void drawDot(Vec2 centre, float radius, Color4B color);
  void clear() { polygons_.clear(); }
  // Refers to the live list, so adding a shape or clearing can invalidate references to its
  // elements.
  const std::vector<Polygon>& getPolygons() const { return polygons_; }

  void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) override;

 protected:
  DrawNode() = default;

 private:
  std::vector<Polygon> polygons_;
};

}  // namespace engine
