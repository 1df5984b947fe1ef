// A renderer that draws nothing and counts what it was given (headless runs, tests, benchmarks).
#pragma once

#include "engine/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  void beginFrame(Size, Color4B) override { quads_ = polygons_ = texts_ = 0; }
  void drawQuad(const Quad&) override { ++quads_; }
  void drawPolygon(const std::vector<Vec2>&, const AffineTransform&, Color4B) override { ++polygons_; }
  void drawText(const std::string&, const std::string&, float, const Rect&, const AffineTransform&, Color4B) override {
    ++texts_;
  }
  void endFrame() override {}
  bool wantsDrawing() const override { return counting_; }

  // Off: the renderer is not even given the scene, and the counts stay 0 (fast headless runs).
  void setCounting(bool counting) { counting_ = counting; }

  // Counts of the last frame.
  int quadCount() const { return quads_; }
  int polygonCount() const { return polygons_; }
  int textCount() const { return texts_; }

 private:
  int quads_ = 0;
  int polygons_ = 0;
  int texts_ = 0;
  bool counting_ = true;
};

}  // namespace engine
