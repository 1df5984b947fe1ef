// Draws the node tree with SDL2: each frame goes into a target texture at design resolution
// (nearest-neighbour sampling), then is scaled once onto the window, by a whole factor where the
// window allows, and centred. Consecutive quads of one texture form a batch (no texture change
// between them); consecutive polygons are sent in one geometry call.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Renderer.h"

namespace engine {
namespace sdl {

class SdlRenderer : public Renderer {
 public:
  // `renderer` is owned by the caller and must outlive this object.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame(Size visibleSize, Color4B clearColor) override;
  void drawQuad(const Quad& quad) override;
  void drawPolygon(const std::vector<Vec2>& points, const AffineTransform& transform, Color4B color) override;
  void drawText(const std::string& text, const std::string& fontPath, float fontSize, const Rect& destination,
                const AffineTransform& transform, Color4B color) override;
  void endFrame() override;

  // Puts the last frame onto the window (`scale` > 0 asks for that whole factor when it fits),
  // with `notice` (if any) over it. Does not present.
  void composite(int scale, const std::string& notice);
  // Where the frame lies on the window, in output pixels.
  SDL_Rect getViewport() const { return viewport_; }
  // An output pixel (origin top-left) to design coordinates (origin bottom-left).
  Vec2 outputToDesign(Vec2 pixel) const;
  // The window contents as RGBA8 rows, top to bottom.
  bool readOutput(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

  // Counts of the last frame (benchmarks).
  int quadCount() const { return quads_; }
  int batchCount() const { return batches_; }

 private:
  struct TextureHandle;
  struct TextEntry {
    SDL_Texture* texture;
    int width, height;
    std::uint64_t lastUsed;
  };

  SDL_Texture* textureFor(Texture* texture);
  static void releaseTextureHandle(void* handle);
  TTF_Font* fontFor(const std::string& path, int pixelSize);
  const TextEntry* textFor(const std::string& text, const std::string& path, int pixelSize);
  void dropStaleText();
  void copyQuad(SDL_Texture* texture, const SDL_Rect* source, const Rect& local, const AffineTransform& transform,
                bool flipX, bool flipY, Color4B color);
  void flushPolygons();
  SDL_FPoint toTarget(Vec2 design) const;

  SDL_Renderer* renderer_;  // owned by the backend
  SDL_Texture* target_ = nullptr;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  Size visibleSize_;
  SDL_Rect viewport_{0, 0, 0, 0};
  std::uint64_t frame_ = 0;

  SDL_Texture* boundTexture_ = nullptr;  // of the last quad: a change starts a new batch
  std::vector<SDL_Vertex> vertices_;     // polygons waiting to be drawn in one call
  std::vector<int> indices_;
  int quads_ = 0;
  int batches_ = 0;

  std::set<TextureHandle*> handles_;  // every engine texture uploaded by this renderer
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, TextEntry> texts_;
  bool ttfReady_ = false;
};

}  // namespace sdl
}  // namespace engine
