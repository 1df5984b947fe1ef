// The actions that act at once: call-backs, self-removal, showing, hiding and placing.
#include "engine/CallFunc.h"
#include "engine/CallFuncN.h"
#include "engine/Hide.h"
#include "engine/Node.h"
#include "engine/Place.h"
#include "engine/RemoveSelf.h"
#include "engine/Show.h"

namespace engine {

// The new action is autoreleased: a caller that wants to keep it must retain it.
CallFunc* CallFunc::create(std::function<void()> function) {
  auto* a = new CallFunc();
  a->function_ = std::move(function);
  a->autorelease();
  return a;
}
CallFunc* CallFunc::clone() const { return create(function_); }
void CallFunc::update(float) {
  // Calling an empty std::function would throw, so an action made without one does nothing.
  if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  auto* a = new CallFuncN();
  a->function_ = std::move(function);
  a->autorelease();
  return a;
}
// The clone gets a copy of the function but no target; it has to be started on a node of its own.
CallFuncN* CallFuncN::clone() const { return create(function_); }
void CallFuncN::update(float) {
  // Both checks are needed: the function receives the node and is skipped rather than called with
  // null.
  if (function_ && target_) function_(target_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* a = new RemoveSelf();
  a->cleanup_ = cleanup;
  a->autorelease();
  return a;
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
void RemoveSelf::update(float) {
  // The cleanup flag chosen at creation is passed on unchanged; without a target nothing is
  // removed.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Show* Show::create() {
  auto* a = new Show();
  a->autorelease();
  return a;
}
Show* Show::clone() const { return create(); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
  auto* a = new Hide();
  a->autorelease();
  return a;
}
Hide* Hide::clone() const { return create(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Place* Place::create(Vec2 position) {
  auto* a = new Place();
  a->position_ = position;
  a->autorelease();
  return a;
}
Place* Place::clone() const { return create(position_); }
void Place::update(float) {
  // Sets an absolute position, so running it twice gives the same result.
  if (target_) target_->setPosition(position_);
}

}  // namespace engine
