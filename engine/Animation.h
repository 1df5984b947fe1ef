// A frame animation: frames each lasting its own number of delay units, a unit being
// getDelayPerUnit() seconds; played getLoops() times by the Animate action.
#pragma once

#include <vector>

#include "engine/AnimationFrame.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"

namespace engine {

class Animation : public Ref {
 public:
  static Animation* create();
  // Every frame lasts one unit of `delayPerUnit` seconds.
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);
  static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops = 1);

  void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
  const std::vector<Ptr<AnimationFrame>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  unsigned getLoops() const { return loops_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  float getTotalDelayUnits() const;
  // Length of one loop in seconds.
  float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
  // Whether Animate puts the sprite's previous frame back when it ends.
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

 private:
  Animation() = default;
  std::vector<Ptr<AnimationFrame>> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
