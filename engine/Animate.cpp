/*
 * Maps the action's progress to a loop and a time within it, then to the last frame started by
 * that time, and sets the sprite's frame only when the index or the loop changes. create() fixes
 * the total length and the frame start times. startWithTarget() must run before update() has any
 * effect, since it finds the sprite and remembers its frame, which stop() may put back.
 */
#include "engine/Animate.h"

#include <cmath>

#include "engine/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  const float loopLength = animation->getDuration();
  // With 0 loops the length is 0, so the first step already has t = 1 and shows the last frame.
  auto* a = new Animate(loopLength * float(animation->getLoops()));
  a->animation_ = animation;
  a->loopLength_ = loopLength;
  const auto& frames = animation->getFrames();
  float* splits = a->inlineSplits_;
  if (frames.size() > INLINE_FRAMES) {
    a->moreSplits_.resize(frames.size());
    splits = a->moreSplits_.data();
  }
  a->splitTimes_ = splits;
  a->splitCount_ = frames.size();
  float start = 0;
  const float delayPerUnit = animation->getDelayPerUnit();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    splits[i] = start;
    // Delays of 1, 2 and 1 units at 0.1 s start at 0, 0.1 and 0.3 s.
    start += frames[i]->getDelayUnits() * delayPerUnit;
  }
  a->autorelease();
  return a;
}

Animate* Animate::clone() const { return create(animation_.get()); }

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = spriteOf(target);
  originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
  currentFrame_ = -1;
  executedLoops_ = 0;
}

Sprite* Animate::spriteOf(Node* target) { return spriteCast_(target); }

void Animate::update(float t) {
  Sprite* sprite = sprite_;
  const auto& frames = animation_->getFrames();
  if (!sprite || frames.empty()) return;
  unsigned loops = animation_->getLoops() == 0 ? 1 : animation_->getLoops();
  const float loopLength = loopLength_;
  // Time into the current loop, in seconds; the very end shows the last frame.
  float intoLoop = loopLength;
  if (t < 1.0f) {
    float total = t * float(loops);
    unsigned loop = unsigned(total);
    // A new loop forgets the index, so the frame is set again even when it is the same one.
    if (loop > executedLoops_) {
      executedLoops_ = loop;
      currentFrame_ = -1;
    }
    // With 2 loops of 0.4 s, t = 0.75 gives total 1.5: loop 1, 0.2 s into it.
    intoLoop = (total - float(loop)) * loopLength;
  }
  int index = 0;
  if (t >= 1.0f) {
    index = int(frames.size()) - 1;
  } else if (showsFrameAt(intoLoop)) {
    return;  // most steps: the frame shown is still the one for this moment
  } else {
    // The last match wins, so a frame of zero length gives way to the next.
    for (std::size_t i = 0; i < splitCount_; ++i)
      if (intoLoop + TIME_EPSILON >= splitTimes_[i]) index = int(i);
  }
  if (index != currentFrame_) {
    currentFrame_ = index;
    sprite->setSpriteFrame(frames[std::size_t(index)]->getSpriteFrame());
  }
}

// The split times never decrease, so the frame shown stays the last one started by `intoLoop`
// while the next one has not started yet.
bool Animate::showsFrameAt(float intoLoop) const {
  if (currentFrame_ < 0) return false;
  const std::size_t current = std::size_t(currentFrame_);
  if (intoLoop + TIME_EPSILON < splitTimes_[current]) return false;
  return current + 1 == splitCount_ || intoLoop + TIME_EPSILON < splitTimes_[current + 1];
}

void Animate::stop() {
  // Needs sprite_, so it comes before the pointer is cleared.
  if (animation_->getRestoreOriginalFrame() && originalFrame_) {
    if (sprite_) sprite_->setSpriteFrame(originalFrame_.get());
  }
  sprite_ = nullptr;
  ActionInterval::stop();
}

}  // namespace engine
