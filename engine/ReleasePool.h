// The per-frame release pool: objects handed to it lose one reference when it is drained.
#pragma once

#include <vector>

namespace engine {

class Ref;

class ReleasePool {
 public:
  // Never destroyed: objects still waiting at exit stay reachable instead of being released while
  // other singletons are already gone. Inline, like add(): every autorelease comes here.
  static ReleasePool& current() {
    static ReleasePool* pool = new ReleasePool();
    return *pool;
  }
  void add(Ref* object) { objects_.push_back(object); }
  // Releases every object added so far, including ones added while draining.
  void drain();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
  // The storage of the last drained batch, kept so that a frame's adds do not allocate again.
  std::vector<Ref*> spare_;
};

}  // namespace engine
