/*
 * Holds the shared start and stop bookkeeping and the one-shot step: starting records the target
 * and clears the run state, and stopping forgets the target.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) { target_ = target; }
void Action::stop() { target_ = nullptr; }
void Action::update(float) {}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  started_ = true;
}

float ActionInterval::getOverflow() const { return std::max(0.0f, elapsed_ - duration_); }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float dt) {
  if (done_) return;
  // Set before update, so a nested step without a restart does nothing.
  done_ = true;
  lastDt_ = dt;
  update(1.0f);
}

}  // namespace engine
