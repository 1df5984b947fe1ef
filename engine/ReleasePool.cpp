#include "engine/ReleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine {

// Never destroyed: objects still waiting at exit stay reachable instead of being released while
// other singletons are already gone.
ReleasePool& ReleasePool::current() {
  static ReleasePool* pool = new ReleasePool();
  return *pool;
}

void ReleasePool::add(Ref* object) { objects_.push_back(object); }

void ReleasePool::drain() {
  while (!objects_.empty()) {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

bool ReleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
