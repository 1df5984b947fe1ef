// A layer filled with one colour; its alpha is the layer's opacity.
#pragma once

#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  static LayerColor* create();  // transparent black, full screen
  static LayerColor* create(Color4B color);
  static LayerColor* create(Color4B color, float width, float height);
  bool init() override;
  bool initWithColor(Color4B color);
  bool initWithColor(Color4B color, float width, float height);

  void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) override;

 protected:
  LayerColor() = default;
};

}  // namespace engine
