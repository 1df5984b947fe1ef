#include "engine/Animate.h"

#include <cmath>

#include "engine/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  auto* a = new Animate(animation->getDuration() * float(animation->getLoops()));
  a->animation_ = animation;
  float start = 0;
  for (const auto& frame : animation->getFrames()) {
    a->splitTimes_.push_back(start);
    start += frame->getDelayUnits() * animation->getDelayPerUnit();
  }
  a->autorelease();
  return a;
}

Animate* Animate::clone() const { return create(animation_.get()); }

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
  currentFrame_ = -1;
  executedLoops_ = 0;
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& frames = animation_->getFrames();
  if (!sprite || frames.empty()) return;
  unsigned loops = animation_->getLoops() == 0 ? 1 : animation_->getLoops();
  float loopLength = animation_->getDuration();
  // Time into the current loop, in seconds; the very end shows the last frame.
  float intoLoop = loopLength;
  if (t < 1.0f) {
    float total = t * float(loops);
    unsigned loop = unsigned(total);
    if (loop > executedLoops_) {
      executedLoops_ = loop;
      currentFrame_ = -1;
    }
    intoLoop = (total - float(loop)) * loopLength;
  }
  int index = 0;
  for (std::size_t i = 0; i < splitTimes_.size(); ++i)
    if (intoLoop + TIME_EPSILON >= splitTimes_[i]) index = int(i);
  if (t >= 1.0f) index = int(frames.size()) - 1;
  if (index != currentFrame_) {
    currentFrame_ = index;
    sprite->setSpriteFrame(frames[std::size_t(index)]->getSpriteFrame());
  }
}

void Animate::stop() {
  if (animation_->getRestoreOriginalFrame() && originalFrame_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_.get());
  }
  ActionInterval::stop();
}

}  // namespace engine
