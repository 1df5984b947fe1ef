// Per-frame callbacks: each registered under a (target, key) pair with a priority; every frame
// they run in ascending priority, ties in the order they were scheduled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
 public:
  using Callback = std::function<void(float dt)>;

  // Registers or replaces the callback of (target, key). A paused one does not run until its
  // target is resumed. Callbacks may (un)schedule anything while the scheduler runs; one removed
  // during a frame does not run later in that frame, one added runs from the next frame.
  void schedule(Callback callback, const void* target, const std::string& key, int priority = 0,
                bool paused = false);
  void unschedule(const std::string& key, const void* target);
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, const void* target) const;

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // Runs every due callback once with the frame time.
  void update(float dt);

 private:
  // Every entry of `target`, running or pending, takes this pause flag.
  void markPaused(const void* target, bool paused);
  struct Entry {
    Callback callback;
    const void* target;
    std::string key;
    int priority;
    bool paused;  // its own pause, or its target's: kept in step with pausedTargets_
    bool removed;
    std::uint64_t order;
  };
  std::vector<Entry>::iterator find(const std::string& key, const void* target);
  std::vector<Entry> entries_;  // kept sorted by (priority, order)
  std::vector<Entry> pending_;  // added while updating
  std::unordered_set<const void*> pausedTargets_;
  std::uint64_t nextOrder_ = 0;
  bool updating_ = false;
  bool anyRemoved_ = false;  // an entry has been marked removed during this update
};

}  // namespace engine
