// The simple timed actions: moves, scaling, rotation, fades, tints, delays and blinking.
#include <cmath>

#include "engine/Blink.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/TintTo.h"

namespace engine {
namespace {

// Registers a fresh action with the autorelease pool and keeps its concrete type, so the factories
// below can go on setting its fields.
template <class T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

// Interpolates one colour or opacity channel. From 200 to 100 at t = 0.25 gives 175. The clamp
// matters when t leaves 0..1: from 0 to 255 at t = 1.2 would be 306, which does not fit a byte,
// and becomes 255.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
  float v = float(from) + (float(to) - float(from)) * t;
  return std::uint8_t(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
}

}  // namespace

MoveTo* MoveTo::create(float duration, Vec2 position) {
  auto* a = autoreleased(new MoveTo(duration));
  a->end_ = position;
  return a;
}
MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }
// The start position is read here and not in create(), so the move begins wherever the node stands
// when the action starts.
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveTo::update(float t) {
  // Computed from the stored start, not from the current position, so rounding does not build up;
  // other changes to the position during the move are overwritten. From x = 10 to x = 30, t = 0.25
  // gives 15.
  if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
  auto* a = autoreleased(new MoveBy(duration));
  a->delta_ = delta;
  return a;
}
MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }
// Negates the offset only; the reversed action starts from the node's position at its own start.
MoveBy* MoveBy::reverse() const { return create(getDuration(), delta_ * -1.0f); }
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

// Uniform scaling is the two-axis form with equal ends.
ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* a = autoreleased(new ScaleTo(duration));
  a->endX_ = scaleX;
  a->endY_ = scaleY;
  return a;
}
ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  // The axes are interpolated separately, so a node with unequal scales still reaches both ends at
  // t = 1.
  if (target_) target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* a = autoreleased(new RotateBy(duration));
  a->delta_ = degrees;
  return a;
}
RotateBy* RotateBy::clone() const { return create(getDuration(), delta_); }
RotateBy* RotateBy::reverse() const { return create(getDuration(), -delta_); }
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}
void RotateBy::update(float t) {
  // The angle is not wrapped here: starting at 350 with a delta of 20, the last step sets 370.
  if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  auto* a = autoreleased(new FadeTo(duration));
  a->to_ = opacity;
  return a;
}
FadeTo* FadeTo::clone() const { return create(getDuration(), to_); }
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Fading begins at the node's current opacity, so there is no jump at the start.
  from_ = target->getOpacity();
}
void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }
FadeIn* FadeIn::clone() const { return create(getDuration()); }
// Goes to the fixed end 0, not back to the opacity the node had before this fade.
Action* FadeIn::reverse() const { return FadeOut::create(getDuration()); }
void FadeIn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}
void FadeIn::update(float t) {
  // A node that is already at 255 stays there for the whole duration; it has to be made
  // transparent first for a visible fade.
  if (target_) target_->setOpacity(lerpByte(from_, 255, t));
}

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }
FadeOut* FadeOut::clone() const { return create(getDuration()); }
Action* FadeOut::reverse() const { return FadeIn::create(getDuration()); }
void FadeOut::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}
void FadeOut::update(float t) {
  // Only the opacity changes: the node's visible flag is left as it was.
  if (target_) target_->setOpacity(lerpByte(from_, 0, t));
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}
TintTo* TintTo::create(float duration, Color3B color) {
  auto* a = autoreleased(new TintTo(duration));
  a->to_ = color;
  return a;
}
TintTo* TintTo::clone() const { return create(getDuration(), to_); }
void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}
// Red, green and blue are interpolated and rounded independently; opacity is not touched.
void TintTo::update(float t) {
  if (target_)
    target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }
DelayTime* DelayTime::clone() const { return create(getDuration()); }
void DelayTime::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }
// Nothing is applied to the node; the action only takes up its duration.
void DelayTime::update(float) {}

Blink* Blink::create(float duration, int times) {
  auto* a = autoreleased(new Blink(duration));
  // At least one blink, which keeps the division by times_ in update() valid.
  a->times_ = times < 1 ? 1 : times;
  return a;
}
Blink* Blink::clone() const { return create(getDuration(), times_); }
void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}
// Each blink is hidden in its first half and visible in its second. With times_ = 2 a slice is
// 0.5: t = 0.1 hides the node, t = 0.3 shows it, t = 0.6 hides it again. Once the action is done
// the visibility is left alone.
void Blink::update(float t) {
  if (!target_ || isDone()) return;
  float slice = 1.0f / float(times_);
  float within = std::fmod(t, slice);
  target_->setVisible(within > slice / 2);
}
void Blink::stop() {
  // Restores the visibility saved at the start, also when the blink is cut short in a hidden half.
  // It comes before the base stop so that it does not depend on what that does to target_.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace engine
