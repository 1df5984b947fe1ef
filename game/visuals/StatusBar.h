// A gauge: a frame picture with a fill picture inside it, cropped from the right to show a
// fraction (health, frenzy, a boss's health).
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Sprite.h"

class StatusBar : public engine::Sprite {
 public:
  // Autoreleased; call initWithParameter next.
  static StatusBar* create();
  ~StatusBar() override;

  virtual float getValue() const { return value_; }
  // Stores v and shows the left part v of the fill (a fraction outside 0..1 shows nothing or all).
  virtual void setValue(float v);
  virtual engine::Sprite* getContentFace() const { return contentFace_.get(); }
  virtual void setContentFace(engine::Sprite* face) {
    contentFace_ = face;
    cropped_ = false;
  }

  // The bar from the image frameFile with the fill contentFile centred in it, growing from its
  // left edge. The fill is shown whole until the first setValue.
  bool initWithParameter(const std::string& frameFile, const std::string& contentFile);

 protected:
  StatusBar() = default;

 private:
  float value_ = 0;
  engine::Ptr<engine::Sprite> contentFace_;  // also a child of the bar
  engine::Size size_;                        // the fill's full content size
  bool cropped_ = false;                     // whether the fill shows value_ (cropped for it)
};
