/*
 * Fills sprites from a file, a cached frame, a texture or nothing, and turns their state into one
 * textured quad per draw. Every factory goes through make, which runs the matching init function;
 * those that find their image reset the sprite with init before setting the new picture.
 * Rectangle, offset and content size belong together, so setSpriteFrame and setTextureRect write
 * all three, and draw relies on them to place the picture.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {
template <class F>
Sprite* Sprite::make(F init) {
  // A failing init function returns before touching the sprite, so the fallback init still has to
  // set the anchor and the empty state.
  auto* sprite = new Sprite();
  if (!init(sprite)) sprite->init();
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::create() {
  return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& filename) {
  return make([&](Sprite* s) { return s->initWithFile(filename); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  return make([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithTexture(Texture* texture) {
  return make([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

bool Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  texture_ = nullptr;
  frame_ = nullptr;
  rect_ = Rect();
  setContentSize(Size());
  return true;
}

bool Sprite::initWithFile(const std::string& filename) {
  Texture* texture = TextureCache::getInstance().addImage(filename);
  return texture && initWithTexture(texture);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
  return frame && initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  init();
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  if (!texture) return false;
  init();
  // Must follow init, which clears the texture.
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  frame_ = frame;
  texture_ = frame->getTexture();
  rect_ = frame->getRect();
  // With an original size of 20x20, a 10x12 rectangle and an offset of (2,-1), the rectangle
  // starts at ((20-10)/2+2, (20-12)/2-1) = (7,3).
  Size original = frame->getOriginalSize();
  // A trimmed frame keeps its untrimmed size; its rectangle sits at the offset from the centre.
  frameOffset_ = Vec2((original.width - rect_.size.width) / 2 + frame->getOffset().x,
                      (original.height - rect_.size.height) / 2 + frame->getOffset().y);
  setContentSize(original);
}

void Sprite::setSpriteFrame(const std::string& name) {
  // An unknown name yields null, which leaves the present picture as it is.
  setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

// Compares texture and rectangle, not the frame's identity, so an equal frame object or a matching
// crop also counts as displayed.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame && texture_.get() == frame->getTexture() && rect_ == frame->getRect();
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  frame_ = nullptr;
  // A rectangle that already has a size is kept, so swapping textures preserves the crop;
  // otherwise the whole image is shown.
  if (texture && rect_.size == Size()) setTextureRect(Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

void Sprite::setTexture(const std::string& filename) { setTexture(TextureCache::getInstance().addImage(filename)); }

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  frameOffset_ = Vec2();
  setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) {
  if (!texture_ || opacity == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  Vec2 at = frameOffset_;
  // Mirroring keeps the picture inside the content box.
  if (flippedX_) at.x = getContentSize().width - at.x - rect_.size.width;
  // With content height 20, at.y 3 and rectangle height 12, the flipped picture starts at 20-3-12
  // = 5: the two margins swap.
  if (flippedY_) at.y = getContentSize().height - at.y - rect_.size.height;
  Renderer::Quad quad{texture_.get(), rect_, Rect(at.x, at.y, rect_.size.width, rect_.size.height), transform,
                      Color4B(color.r, color.g, color.b, opacity), flippedX_, flippedY_};
  renderer.drawQuad(quad);
}

}  // namespace engine
