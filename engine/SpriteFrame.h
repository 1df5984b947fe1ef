// A named piece of a texture: the rectangle a sprite shows.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  // `rect` is in the texture's pixels with its origin at the image's top-left corner.
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  static SpriteFrame* create(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  // Trimming: where the rectangle's centre sits relative to the untrimmed picture's centre.
  Vec2 getOffset() const { return offset_; }
  Size getOriginalSize() const { return originalSize_; }

 private:
  SpriteFrame() = default;
  Ptr<Texture> texture_;
  Rect rect_;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
