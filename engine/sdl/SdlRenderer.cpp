/*
 * Draws each frame into a texture of the design size, which composite() then scales into the
 * window. A frame runs beginFrame, the draw calls, endFrame, then composite, which may be repeated
 * because it leaves the target's pixels alone. Polygons gather in a vertex list that is flushed
 * before the next quad and at the end, so things appear in the order they were drawn. Engine
 * textures are uploaded on first use and rendered texts are cached by content. The viewport chosen
 * by composite is also what outputToDesign uses to map input back.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace sdl {

// Shared by an engine texture and the renderer, either of which may go first. The handle is
// deleted in releaseTextureHandle; the SDL texture is destroyed by whichever side goes first.
struct SdlRenderer::TextureHandle {
  SDL_Texture* texture;
  SdlRenderer* owner;  // nullptr once the renderer is gone
};

namespace {
// Texts unused for this many frames are dropped from the cache.
constexpr std::uint64_t kTextLifetime = 120;

SDL_Color toSdl(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  // Without fonts the renderer still works: fontFor and textFor give nullptr and text is left out.
  ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttfReady_) log("system fonts unavailable: %s", TTF_GetError());
}

SdlRenderer::~SdlRenderer() {
  std::set<TextureHandle*> handles;
  handles.swap(handles_);
  for (TextureHandle* handle : handles) {
    SDL_DestroyTexture(handle->texture);
    handle->texture = nullptr;
    handle->owner = nullptr;  // the texture frees the handle itself
  }
  for (auto& entry : texts_) SDL_DestroyTexture(entry.second.texture);
  for (auto& entry : fonts_) TTF_CloseFont(entry.second);
  if (target_) SDL_DestroyTexture(target_);
}

// A null owner means the renderer's destructor has already destroyed the SDL texture, so just the
// handle is left to delete. Otherwise boundTexture_ is cleared too, since a later texture could
// get the same address and be taken for the one still bound.
void SdlRenderer::releaseTextureHandle(void* opaque) {
  auto* handle = static_cast<TextureHandle*>(opaque);
  if (handle->owner) {
    handle->owner->handles_.erase(handle);
    if (handle->owner->boundTexture_ == handle->texture) handle->owner->boundTexture_ = nullptr;
    SDL_DestroyTexture(handle->texture);
  }
  delete handle;
}

SDL_Texture* SdlRenderer::textureFor(Texture* texture) {
  if (auto* handle = static_cast<TextureHandle*>(texture->getBackendHandle())) {
    // A handle of another or a destroyed renderer does not match, and the pixels are uploaded
    // again for this one.
    if (handle->owner == this) return handle->texture;
  }
  const std::vector<std::uint8_t>& pixels = texture->getPixels();
  int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
  // A 64 x 32 texture needs 8192 bytes; with fewer, the upload would read past the end of the
  // buffer. drawQuad skips the quad on nullptr.
  if (pixels.size() != std::size_t(w) * std::size_t(h) * 4) return nullptr;
  // ABGR8888 is R, G, B, A in memory order on little-endian machines; RGBA32 names that everywhere.
  SDL_Texture* sdlTexture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!sdlTexture) return nullptr;
  SDL_UpdateTexture(sdlTexture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sdlTexture, texture->isAliased() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  auto* handle = new TextureHandle{sdlTexture, this};
  handles_.insert(handle);
  texture->setBackendHandle(handle, &SdlRenderer::releaseTextureHandle);
  return sdlTexture;
}

void SdlRenderer::beginFrame(Size visibleSize, Color4B clearColor) {
  ++frame_;
  quads_ = batches_ = 0;
  visibleSize_ = visibleSize;
  // The 0.01 absorbs float noise: 480.004 stays 480, while 480.5 becomes 481. At least one pixel
  // is kept for an empty size.
  int w = std::max(1, int(std::ceil(visibleSize.width - 0.01f)));
  int h = std::max(1, int(std::ceil(visibleSize.height - 0.01f)));
  if (!target_ || w != targetWidth_ || h != targetHeight_) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target_) SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    targetWidth_ = w;
    targetHeight_ = h;
  }
  SDL_SetRenderTarget(renderer_, target_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
  dropStaleText();
}

// Engine y points up and SDL's points down: in a target 320 high, y = 20 becomes 300.
SDL_FPoint SdlRenderer::toTarget(Vec2 p) const { return SDL_FPoint{p.x, float(targetHeight_) - p.y}; }

// Every quad goes through SDL's copy with rotation and flips: it is exact on every renderer (the
// software renderer's textured triangles are not), and the transform of a node is always a
// rotation, a scale and a translation, which the copy expresses.
void SdlRenderer::copyQuad(SDL_Texture* texture, const SDL_Rect* source, const Rect& local,
                           const AffineTransform& t, bool flipX, bool flipY, Color4B color) {
  // Polygons waiting in the list were drawn earlier and must end up beneath this quad.
  flushPolygons();
  if (texture != boundTexture_) {
    boundTexture_ = texture;
    ++batches_;
  }
  // SDL keeps these on the texture, so they are set for each copy; otherwise the tint of the
  // previous quad would remain.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  // Splits the matrix into scale and rotation: sx is the length of (a, b), and sy the determinant
  // over sx, negative for a mirror. With a = -1, d = 1 and b = c = 0, sx is 1 and sy is -1, which
  // becomes a vertical flip plus a half turn, the same picture as a horizontal mirror. A zero sx
  // leaves nothing to draw and would divide by zero.
  float sx = std::sqrt(t.a * t.a + t.b * t.b);
  if (sx <= 0) return;
  float sy = (t.a * t.d - t.b * t.c) / sx;
  if (sy < 0) {  // a mirror: the same as a vertical flip under the rotation
    sy = -sy;
    flipY = !flipY;
  }
  float w = local.size.width * sx, h = local.size.height * sy;
  // The null centre passed to SDL below means turning about the middle of the destination, so the
  // quad is placed by its transformed centre, not by a corner.
  Vec2 centre = t.apply(Vec2(local.minX() + local.size.width / 2, local.minY() + local.size.height / 2));
  SDL_FPoint at = toTarget(centre);
  SDL_FRect destination{at.x - w / 2, at.y - h / 2, w, h};
  double degrees = -std::atan2(t.b, t.a) * 180.0 / M_PI;  // SDL turns clockwise on a y-down screen
  // Snapped to 0 so that rounding noise does not make an upright quad count as rotated.
  if (std::fabs(degrees) < 1e-4) degrees = 0;
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, source, &destination, degrees, nullptr, SDL_RendererFlip(flip));
  ++quads_;
}

void SdlRenderer::flushPolygons() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
  ++batches_;
  // The geometry call used no texture, so the next quad counts as a new batch even if it uses the
  // same texture as before.
  boundTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::drawQuad(const Quad& quad) {
  if (!quad.texture || quad.color.a == 0) return;
  SDL_Texture* texture = textureFor(quad.texture);
  if (!texture) return;
  // Rounded rather than cut off, so a width of 31.999 is 32 and not 31.
  SDL_Rect source{int(std::lround(quad.source.minX())), int(std::lround(quad.source.minY())),
                  int(std::lround(quad.source.size.width)), int(std::lround(quad.source.size.height))};
  if (source.w <= 0 || source.h <= 0) return;
  copyQuad(texture, &source, quad.destination, quad.transform, quad.flipX, quad.flipY, quad.color);
}

void SdlRenderer::drawPolygon(const std::vector<Vec2>& points, const AffineTransform& transform, Color4B color) {
  if (points.size() < 3 || color.a == 0) return;
  SDL_Color c = toSdl(color);
  // Points are transformed now but drawn at the next flush. Indices start after the vertices
  // already waiting: with 4 of them, a new quadrilateral adds triangles 4, 5, 6 and 4, 6, 7. The
  // fan around the first point covers convex outlines exactly.
  int base = int(vertices_.size());
  for (const Vec2& p : points) vertices_.push_back(SDL_Vertex{toTarget(transform.apply(p)), c, SDL_FPoint{0, 0}});
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + int(i));
    indices_.push_back(base + int(i) + 1);
  }
}

TTF_Font* SdlRenderer::fontFor(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  auto it = fonts_.find(key);
  // A stored nullptr is a hit too, so a font that cannot be opened is not tried again for each
  // text.
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = ttfReady_ ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
  if (!font && ttfReady_ && path != Label::defaultFontPath())
    font = TTF_OpenFont(Label::defaultFontPath().c_str(), pixelSize);
  // The fallback font is stored under the requested path, so later requests find it directly.
  fonts_[key] = font;
  return font;
}

const SdlRenderer::TextEntry* SdlRenderer::textFor(const std::string& text, const std::string& path, int pixelSize) {
  // Colour is not in the key: texts are rendered white and tinted in copyQuad, so one entry serves
  // all colours. The text comes last because it may itself contain line breaks.
  std::string key = path + '\n' + std::to_string(pixelSize) + '\n' + text;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = fontFor(path, pixelSize);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  TextEntry entry{texture, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // Map entries do not move when others are added, so the pointer holds until dropStaleText erases
  // the entry; do not keep it past the next beginFrame.
  return &texts_.emplace(key, entry).first->second;
}

void SdlRenderer::dropStaleText() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last used in frame 100 survives frame 220 and goes in frame 221.
    if (frame_ - it->second.lastUsed > kTextLifetime) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::drawText(const std::string& text, const std::string& fontPath, float fontSize,
                           const Rect& destination, const AffineTransform& transform, Color4B color) {
  if (text.empty() || color.a == 0) return;
  // Font sizes are whole pixels of at least 1: 11.6 becomes 12 and 0.3 becomes 1.
  const TextEntry* entry = textFor(text, fontPath, std::max(1, int(std::lround(fontSize))));
  if (!entry) return;
  // The line's top-left stays where the layout put it; the rendered width is the font's own.
  Rect local(destination.minX(), destination.maxY() - float(entry->height), float(entry->width),
             float(entry->height));
  copyQuad(entry->texture, nullptr, local, transform, false, false, color);
}

void SdlRenderer::endFrame() {
  // Must come before the target is switched, or the waiting polygons would land in the window
  // instead of the frame.
  flushPolygons();
  boundTexture_ = nullptr;
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderer::composite(int scale, const std::string& notice) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!target_ || targetWidth_ <= 0 || targetHeight_ <= 0) return;
  // Whole-number division keeps the pixels square and even: a 480 x 320 target in 1920 x 1080
  // gives min(4, 3) = 3, so 1440 x 960 at (240, 60). A positive `scale` that fits replaces this;
  // one too large is ignored.
  int fit = std::min(outW / targetWidth_, outH / targetHeight_);
  int w = 0, h = 0;
  if (scale > 0 && scale <= fit) fit = scale;
  if (fit >= 1) {
    w = targetWidth_ * fit;
    h = targetHeight_ * fit;
  } else {  // smaller than the design size: shrink to fit
    float f = std::min(float(outW) / float(targetWidth_), float(outH) / float(targetHeight_));
    w = std::max(1, int(std::lround(float(targetWidth_) * f)));
    h = std::max(1, int(std::lround(float(targetHeight_) * f)));
  }
  viewport_ = SDL_Rect{(outW - w) / 2, (outH - h) / 2, w, h};
  if (w < outW || h < outH) {  // black bars around the frame
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Copies the target's pixels as they are, so alpha left in them by drawing does not let the
  // background through.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, target_, nullptr, &viewport_);
  if (notice.empty()) return;
  // The notice grows with the frame: 960 high gives 34 pixels, 320 high would give 11 and is
  // raised to 12.
  int size = std::max(12, h / 28);
  const TextEntry* entry = textFor(notice, Label::defaultFontPath(), size);
  if (!entry) return;
  SDL_Rect text{viewport_.x + (w - entry->width) / 2, viewport_.y + h - entry->height - size / 2, entry->width,
                entry->height};
  // Padding follows the text size: half of it at the left and right, a quarter above and below.
  SDL_Rect box{text.x - size / 2, text.y - size / 4, text.w + size, text.h + size / 2};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 180);
  SDL_RenderFillRect(renderer_, &box);
  SDL_RenderCopy(renderer_, entry->texture, nullptr, &text);
}

// Undoes composite's scaling and flips y. With the viewport at (240, 60), 1440 x 960, and a 480 x
// 320 target, pixel (540, 210) becomes (100, 270). Points on the black bars are not clamped and
// fall outside the design size. Before the first composite there is no viewport to map through.
Vec2 SdlRenderer::outputToDesign(Vec2 pixel) const {
  if (viewport_.w <= 0 || viewport_.h <= 0) return Vec2();
  float x = (pixel.x - float(viewport_.x)) * float(targetWidth_) / float(viewport_.w);
  float y = (pixel.y - float(viewport_.y)) * float(targetHeight_) / float(viewport_.h);
  return Vec2(x, float(targetHeight_) - y);
}

bool SdlRenderer::readOutput(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
  // Reads the current render target, which composite has set to the window. Rows are packed with
  // no padding, matching the buffer sized above.
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

}  // namespace sdl
}  // namespace engine
