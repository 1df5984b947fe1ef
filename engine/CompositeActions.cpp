// Actions made of actions: sequences, spawns and repeats. Each hands the time a finished part
// left over to the next part so that chains keep exact time at any frame rate.
#include <algorithm>

#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

namespace engine {
namespace {

// Restarts of one zero-length inner action per frame at most, and a bound for everything else,
// so a repeat of instant actions cannot spin forever within one step.
constexpr int kMaxRestartsPerStep = 1000;

// Turns the raw pointers into held ones and leaves out nulls, so the loops over actions_ need no
// null check.
std::vector<Ptr<Action>> retained(const std::vector<Action*>& actions) {
  std::vector<Ptr<Action>> out;
  out.reserve(actions.size());
  for (Action* a : actions)
    if (a) out.emplace_back(a);
  return out;
}

std::vector<Action*> clones(const std::vector<Ptr<Action>>& actions) {
  std::vector<Action*> out;
  out.reserve(actions.size());
  for (const auto& a : actions) out.push_back(a->clone());
  return out;
}

}  // namespace

// --- Sequence ---------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<Action*>& actions) {
  auto* s = new Sequence();
  s->actions_ = retained(actions);
  s->autorelease();
  return s;
}

Sequence* Sequence::clone() const { return create(clones(actions_)); }

// Walks the parts from last to first and reverses each as well, so A then B becomes reversed B
// then reversed A.
Sequence* Sequence::reverse() const {
  std::vector<Action*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) reversed.push_back((*it)->reverse());
  return create(reversed);
}

// Rewinds to the first part without starting it; step() does that, since a part may start only
// when the ones before it have finished.
void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  current_ = 0;
  started_ = false;
  overflow_ = 0;
}

// At most one part is under way: step() has already stopped those before current_, and the later
// ones were never started.
void Sequence::stop() {
  if (started_ && current_ < actions_.size()) actions_[current_]->stop();
  started_ = false;
  Action::stop();
}

// Runs as many parts as dt covers. With parts of 0.2 s and 1 s, a step of 0.5 ends the first with
// 0.3 left over, then starts the second and gives it that 0.3 in the same call. An empty sequence
// skips the loop and passes the whole dt on as overflow.
void Sequence::step(float dt) {
  float remaining = dt;
  while (target_ && current_ < actions_.size()) {
    Action* part = actions_[current_].get();
    if (!started_) {
      part->startWithTarget(target_);
      started_ = true;
    }
    // Still running, or stopped by the part itself: return.
    if (ActionInterval* timed = part->asInterval()) {
      timed->step(remaining);
      if (!target_ || !timed->isDone()) return;
    } else {
      part->step(remaining);
      if (!target_ || !part->isDone()) return;
    }
    remaining = part->getOverflow();
    part->stop();
    started_ = false;
    ++current_;
  }
  overflow_ = remaining;
}

bool Sequence::isDone() const { return current_ >= actions_.size(); }

float Sequence::getDuration() const {
  float total = 0;
  for (const auto& a : actions_) total += a->getDuration();
  return total;
}

// --- Spawn ------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<Action*>& actions) {
  auto* s = new Spawn();
  s->actions_ = retained(actions);
  s->autorelease();
  return s;
}

Spawn* Spawn::clone() const { return create(clones(actions_)); }

Spawn* Spawn::reverse() const {
  std::vector<Action*> reversed;
  for (const auto& a : actions_) reversed.push_back(a->reverse());
  return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  running_.assign(actions_.size(), true);
  elapsed_ = 0;
  overflow_ = 0;
  started_ = true;
  for (auto& a : actions_) a->startWithTarget(target);
}

// Stops only the parts still marked as running. The mark is cleared before the call, so a part
// whose stop() leads back here is not stopped twice.
void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size() && i < running_.size(); ++i)
    if (running_[i]) {
      running_[i] = false;
      actions_[i]->stop();
    }
  Action::stop();
}

// Each running part gets the same dt. Testing target_ on every round ends the loop when a part
// stops the whole spawn.
void Spawn::step(float dt) {
  elapsed_ += dt;
  for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
    if (!running_[i]) continue;
    actions_[i]->step(dt);
    if (target_ && actions_[i]->isDone()) {
      running_[i] = false;
      actions_[i]->stop();
    }
  }
  // The leftover is measured against the longest part, because a shorter one ended earlier and its
  // own overflow would be too large. Parts of 0.5 s and 1 s with 1.2 s elapsed leave 0.2.
  if (isDone()) overflow_ = std::max(0.0f, elapsed_ - getDuration());
}

// none_of is true for an empty list, so an empty spawn is done as soon as it starts; started_
// keeps a spawn that has not started from counting as done.
bool Spawn::isDone() const {
  return started_ && std::none_of(running_.begin(), running_.end(), [](bool r) { return r; });
}

float Spawn::getDuration() const {
  float longest = 0;
  for (const auto& a : actions_) longest = std::max(longest, a->getDuration());
  return longest;
}

// --- Repeat -----------------------------------------------------------------------------

Repeat* Repeat::create(Action* action, unsigned times) {
  if (!action) return nullptr;
  auto* r = new Repeat();
  r->inner_ = action;
  r->times_ = times;
  r->autorelease();
  return r;
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }
Repeat* Repeat::reverse() const { return create(inner_->reverse(), times_); }

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = 0;
  overflow_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

// inner_ is under way only while repetitions remain: step() stops it after the last one, and with
// times_ at 0 it was never started.
void Repeat::stop() {
  if (done_ < times_ && target_) inner_->stop();
  Action::stop();
}

// Spends dt on as many repetitions as fit: with an inner action of 0.25 s, a step of 0.6 ends two
// and gives the third 0.1. The cap spreads long runs of instant actions over several steps, so
// 1500 repetitions take two.
void Repeat::step(float dt) {
  float remaining = dt;
  for (int restarts = 0; target_ && done_ < times_ && restarts < kMaxRestartsPerStep; ++restarts) {
    inner_->step(remaining);
    if (!target_ || !inner_->isDone()) return;
    remaining = inner_->getOverflow();
    inner_->stop();
    ++done_;
    if (done_ < times_) inner_->startWithTarget(target_);
  }
  overflow_ = remaining;
}

bool Repeat::isDone() const { return done_ >= times_; }
float Repeat::getDuration() const { return inner_->getDuration() * float(times_); }

// --- RepeatForever ----------------------------------------------------------------------

RepeatForever* RepeatForever::create(Action* action) {
  if (!action) return nullptr;
  auto* r = new RepeatForever();
  r->inner_ = action;
  r->timed_ = action->asInterval();
  r->autorelease();
  return r;
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }
RepeatForever* RepeatForever::reverse() const { return create(inner_->reverse()); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (target_) inner_->stop();
  Action::stop();
}

// With an inner action of 0.4 s, a step of 1 s ends it twice and gives the third run 0.2. An inner
// action of no length uses up no time and would run on to the cap, so it is restarted once and
// left for the next step.
void RepeatForever::step(float dt) {
  float remaining = dt;
  for (int restarts = 0; target_ && restarts < kMaxRestartsPerStep; ++restarts) {
    if (timed_) {
      timed_->step(remaining);
      if (!target_ || !timed_->isDone()) return;
    } else {
      inner_->step(remaining);
      if (!target_ || !inner_->isDone()) return;
    }
    remaining = inner_->getOverflow();
    inner_->stop();
    inner_->startWithTarget(target_);
    // Durations are fixed once actions are made, so asking only here changes nothing.
    if (inner_->getDuration() <= 0) return;
  }
}

}  // namespace engine
