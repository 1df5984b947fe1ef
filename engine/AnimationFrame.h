// One frame of a frame animation: a sprite frame and its length in delay units.
#pragma once

#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace engine {

class AnimationFrame : public Ref {
 public:
  static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  float getDelayUnits() const { return delayUnits_; }

 private:
  AnimationFrame() = default;
  Ptr<SpriteFrame> frame_;
  float delayUnits_ = 1;
};

}  // namespace engine
