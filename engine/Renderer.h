// What the node tree draws through. Backends implement it: the headless one counts what it is
// given, the SDL2 one draws. All coordinates are design pixels of the visible area, origin at the
// bottom left; transforms map a quad's local space into that space.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Geometry.h"

namespace engine {

class Texture;

class Renderer {
 public:
  struct Quad {
    Texture* texture;           // not owned; alive during the frame
    Rect source;                // texture pixels, origin top-left
    Rect destination;           // local space (origin bottom-left)
    AffineTransform transform;  // local → design space
    Color4B color;              // tint and opacity
    bool flipX;
    bool flipY;
  };

  virtual ~Renderer() = default;
  // A frame of `visibleSize` design pixels begins; clear to `clearColor`.
  virtual void beginFrame(Size visibleSize, Color4B clearColor) = 0;
  virtual void drawQuad(const Quad& quad) = 0;
  // A filled convex polygon in local space.
  virtual void drawPolygon(const std::vector<Vec2>& points, const AffineTransform& transform, Color4B color) = 0;
  // One line of system-font text; `destination` in local space receives it.
  virtual void drawText(const std::string& text, const std::string& fontPath, float fontSize, const Rect& destination,
                        const AffineTransform& transform, Color4B color) = 0;
  virtual void endFrame() = 0;
  // False for a renderer that keeps nothing of what it is given: the director then skips
  // walking the scene (drawing changes no state, so nothing else notices).
  virtual bool wantsDrawing() const { return true; }
};

}  // namespace engine
