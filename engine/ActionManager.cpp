#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Ptr<Action> keep(action);
  removeAction(action);
  entries_.push_back(Entry{keep, Ptr<Node>(target), paused, false});
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  for (auto& e : entries_) {
    if (!e.removed && e.action == action) {
      e.removed = true;
      anyRemoved_ = true;
      e.action->stop();
      return;
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  for (auto& e : entries_) {
    if (!e.removed && e.target == target && e.action->getTag() == tag) {
      e.removed = true;
      anyRemoved_ = true;
      e.action->stop();
      return;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  for (auto& e : entries_) {
    if (!e.removed && e.target == target) {
      e.removed = true;
      anyRemoved_ = true;
      e.action->stop();
    }
  }
}

void ActionManager::removeAllActions() {
  for (auto& e : entries_) {
    if (!e.removed) {
      e.removed = true;
      anyRemoved_ = true;
      e.action->stop();
    }
  }
  // The running update drops them in its sweep.
  if (updating_ > 0) return;
  // Entries drop their references outside the loop: releasing a node may remove more actions.
  std::vector<Entry> old;
  old.swap(entries_);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const auto& e : entries_)
    if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action.get();
  return nullptr;
}

bool ActionManager::isRunning(const Action* action) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.removed && e.action == action; });
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return std::size_t(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.removed && e.target == target; }));
}

void ActionManager::pauseTarget(Node* target) {
  for (auto& e : entries_)
    if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  for (auto& e : entries_)
    if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
  // Actions started during this update are appended and first stepped in the next frame.
  ++updating_;
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].paused) continue;
    // No extra reference: the entry holds the action until the sweep, even if the step stops it
    // (or its node), and entries_ may grow but not shrink meanwhile.
    Action* action = entries_[i].action.get();
    action->step(dt);
    if (!entries_[i].removed && action->isDone()) {
      entries_[i].removed = true;
      anyRemoved_ = true;
      action->stop();
    }
  }
  if (--updating_ == 0) sweepRemoved();
}

void ActionManager::sweepRemoved() {
  // Most frames finish nothing: then nothing is scanned, moved or allocated.
  if (!anyRemoved_) return;
  anyRemoved_ = false;
  auto firstRemoved = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; });
  if (firstRemoved == entries_.end()) return;
  std::vector<Entry> finished = std::move(spareFinished_);
  auto kept = firstRemoved;
  for (auto it = firstRemoved; it != entries_.end(); ++it) {
    if (it->removed)
      finished.push_back(std::move(*it));
    else
      *kept++ = std::move(*it);
  }
  entries_.erase(kept, entries_.end());
  // `finished` releases nodes and actions here, after the list is consistent again.
  finished.clear();
  spareFinished_ = std::move(finished);
}

}  // namespace engine
