// A node that shows a rectangle of a texture, optionally mirrored, tinted and faded.
//
// Content size = the shown rectangle's size (or the sprite frame's untrimmed size).
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Ptr.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {

class Sprite : public Node {
 public:
  // An empty sprite (no texture) that shows nothing until it gets a frame.
  static Sprite* create();
  // From an image file (resolved through FileUtils, loaded into the TextureCache). A missing file
  // gives an empty sprite, never nullptr.
  static Sprite* create(const std::string& filename);
  // From a frame of the SpriteFrameCache; an unknown name gives an empty sprite.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);

  bool init() override;
  bool initWithFile(const std::string& filename);
  bool initWithSpriteFrameName(const std::string& name);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithTexture(Texture* texture);
  bool initWithTexture(Texture* texture, const Rect& rect);

  // Shows `frame` (texture and rectangle); the content size becomes the frame's size.
  virtual void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& name);
  // The frame now shown (nullptr for an empty sprite).
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setTexture(Texture* texture);
  void setTexture(const std::string& filename);
  Texture* getTexture() const { return texture_.get(); }
  // Crops: `rect` is in the texture's pixels, origin at the image's top-left. The content size
  // becomes the rectangle's size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }

  // Mirroring about the sprite's own centre.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) override;

 protected:
  Sprite() = default;

 private:
  // Allocates, initialises with `init` (an empty sprite if that fails) and autoreleases.
  template <class F>
  static Sprite* make(F init);

  Ptr<Texture> texture_;
  Ptr<SpriteFrame> frame_;
  Rect rect_;
  Vec2 frameOffset_;  // trimmed frames: where the rectangle sits inside the content size
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
