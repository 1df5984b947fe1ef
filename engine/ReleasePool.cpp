#include "engine/ReleasePool.h"

#include <algorithm>
#include <utility>

#include "engine/Ref.h"

namespace engine {

void ReleasePool::drain() {
  // A local batch: a release may add objects (drained by the next round) or drain again.
  std::vector<Ref*> batch = std::move(spare_);
  while (!objects_.empty()) {
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
    batch.clear();
  }
  spare_ = std::move(batch);
}

bool ReleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
