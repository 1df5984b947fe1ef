/*
 * Builds the autoreleased frame lists that Animate plays, and keeps named animations in one
 * process-wide table. Null frames are dropped on the way in, so readers of the frame list need no
 * null check, and lengths are summed on demand from the frames' delay units.
 */
#include "engine/Animation.h"

#include "engine/AnimationCache.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
  auto* f = new AnimationFrame();
  f->frame_ = frame;
  // Negative lengths become 0, which keeps a running sum of units from decreasing.
  f->delayUnits_ = delayUnits < 0 ? 0 : delayUnits;
  f->autorelease();
  return f;
}

Animation* Animation::create() {
  auto* a = new Animation();
  a->autorelease();
  return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  Animation* a = create();
  a->frames_.reserve(frames.size());
  for (SpriteFrame* f : frames) a->addSpriteFrame(f, 1);
  a->delayPerUnit_ = delayPerUnit;
  a->loops_ = loops;
  return a;
}

Animation* Animation::create(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned loops) {
  Animation* a = create();
  a->frames_.reserve(frames.size());
  for (AnimationFrame* f : frames)
    if (f) a->frames_.emplace_back(f);
  a->delayPerUnit_ = delayPerUnit;
  a->loops_ = loops;
  return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
  if (frame) frames_.emplace_back(AnimationFrame::create(frame, delayUnits));
}

float Animation::getTotalDelayUnits() const {
  float total = 0;
  // Units of 1, 2 and 1 give 4, so 0.1 s per unit makes a 0.4 s loop.
  for (const auto& f : frames_) total += f->getDelayUnits();
  return total;
}

AnimationCache& AnimationCache::getInstance() {
  static AnimationCache instance;
  return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  // A null animation leaves an existing entry of that name in place.
  if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second.get();
}

}  // namespace engine
