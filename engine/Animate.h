// Plays a frame animation on a sprite: each frame is shown for its own length.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/CastMemo.h"
#include "engine/Ptr.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
 public:
  // nullptr when `animation` is null. The target must be a Sprite (others are left alone).
  static Animate* create(Animation* animation);
  Animate* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animation* getAnimation() const { return animation_.get(); }
  // Index of the frame now shown, -1 before the first update.
  int getCurrentFrameIndex() const { return currentFrame_; }

 private:
  using ActionInterval::ActionInterval;
  bool showsFrameAt(float intoLoop) const;
  Sprite* spriteOf(Node* target);
  Ptr<Animation> animation_;
  // Start of each frame as a fraction of one loop: in the object for the usual short animations
  // (an effect's Animate is made at every hit), on the heap past that.
  static constexpr std::size_t INLINE_FRAMES = 16;
  float inlineSplits_[INLINE_FRAMES];
  std::vector<float> moreSplits_;
  const float* splitTimes_ = inlineSplits_;
  std::size_t splitCount_ = 0;
  // Taken when created, like the split times: the frames and their lengths as they were then.
  float loopLength_ = 0;
  Sprite* sprite_ = nullptr;  // the target, when it is a sprite (it outlives the running action)
  Ptr<SpriteFrame> originalFrame_;
  // The last cast of a target to a sprite: it depends only on the address and the dynamic type,
  // so restarts on the same node (every loop of a repeat) skip the cast.
  CastMemo<Sprite, Node> spriteCast_;
  int currentFrame_ = -1;
  unsigned executedLoops_ = 0;
};

}  // namespace engine
