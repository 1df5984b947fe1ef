/*
 * Keeps callbacks sorted by priority and, within one priority, by the order of scheduling, and
 * runs them on update(). While update() walks entries_, removals only set a flag and additions
 * wait in pending_; both are applied when the walk is over. Paused targets are remembered by
 * address, so a callback scheduled later for one of them starts paused too.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
template <class E>
bool runsBefore(const E& a, const E& b) {
  return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
}
}  // namespace

std::vector<Scheduler::Entry>::iterator Scheduler::find(const std::string& key, const void* target) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return !e.removed && e.target == target && e.key == key; });
}

void Scheduler::schedule(Callback callback, const void* target, const std::string& key, int priority, bool paused) {
  // A key and target pair is scheduled at most once: the new entry replaces the old one and, with
  // a fresh order number, goes behind others of its priority.
  unschedule(key, target);
  paused = paused || pausedTargets_.count(target) != 0;
  Entry entry{std::move(callback), target, key, priority, paused, false, nextOrder_++};
  if (updating_) {
    pending_.push_back(std::move(entry));
    return;
  }
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry, runsBefore<Entry>);
  entries_.insert(at, std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  auto it = find(key, target);
  if (it != entries_.end()) {
    // Erasing during update() would shift later entries under its running index and could destroy
    // the callback that is executing.
    if (updating_) {
      it->removed = true;
      anyRemoved_ = true;
    } else
      entries_.erase(it);
  }
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [&](const Entry& e) { return e.target == target && e.key == key; }),
                 pending_.end());
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  bool any = false;
  for (auto& e : entries_)
    if (e.target == target) e.removed = any = true;
  if (!pending_.empty())
    pending_.erase(
        std::remove_if(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.target == target; }),
        pending_.end());
  if (!any) return;
  if (updating_)
    anyRemoved_ = true;
  else
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

void Scheduler::unscheduleAll() {
  for (auto& e : entries_) e.removed = true;
  // Outside an update the entries are cleared right here, which leaves nothing for update() to
  // sweep.
  anyRemoved_ = updating_;
  pending_.clear();
  pausedTargets_.clear();
  if (!updating_) entries_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  auto matches = [&](const Entry& e) { return !e.removed && e.target == target && e.key == key; };
  return std::any_of(entries_.begin(), entries_.end(), matches) ||
         std::any_of(pending_.begin(), pending_.end(), matches);
}

void Scheduler::markPaused(const void* target, bool paused) {
  for (auto& e : entries_)
    if (e.target == target) e.paused = paused;
  for (auto& e : pending_)
    if (e.target == target) e.paused = paused;
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_.insert(target);
  markPaused(target, true);
}

void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
  markPaused(target, false);
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::update(float dt) {
  updating_ = true;
  // Indexes, not iterators: callbacks only mark entries removed or add to pending_.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    // The flags are read at each entry's turn, so an entry removed or paused by an earlier
    // callback of the same pass does not run.
    if (e.removed || e.paused) continue;
    e.callback(dt);
  }
  updating_ = false;
  if (anyRemoved_) {
    anyRemoved_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
  }
  for (auto& e : pending_) {
    // Entries added during the pass run from the next update on. With priorities 0, 0, 5 in
    // entries_, a pending entry of priority 0 has the highest order number and goes in at index 2.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), e, runsBefore<Entry>);
    entries_.insert(at, std::move(e));
  }
  pending_.clear();
}

}  // namespace engine
