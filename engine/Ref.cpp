/*
 * Counts Ref objects as they are constructed and destroyed, and hands autoreleased ones to
 * ReleasePool.
 */
#include "engine/Ref.h"

#include "engine/ReleasePool.h"

namespace engine {
namespace {
std::size_t g_live = 0;
}

Ref::Ref() { ++g_live; }
Ref::~Ref() { --g_live; }

Ref* Ref::autorelease() {
  ReleasePool::current().add(this);
  return this;
}

std::size_t Ref::liveCount() { return g_live; }

}  // namespace engine
