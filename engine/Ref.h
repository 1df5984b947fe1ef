// Intrusive reference counting: the base of every shared engine and game object.
//
// A new object starts with one reference. Factories (`T::create(...)`) hand that reference to the
// current frame's release pool (autorelease), so an object nobody retains is destroyed when the
// pool is drained after the frame. Owners retain; `Ptr<T>` does it for you.
#pragma once

#include <cassert>
#include <cstddef>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Inline: every Ptr copy of a frame's scans comes here.
  void retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
  }
  // Drops one reference; the object is deleted when the count reaches zero.
  void release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) delete this;
  }
  // Hands one reference to the current release pool, which releases it after the frame.
  Ref* autorelease();
  unsigned getReferenceCount() const { return referenceCount_; }

  // Number of Ref objects alive in the process (leak and soak tests read it).
  static std::size_t liveCount();

 protected:
  Ref();

 private:
  unsigned referenceCount_ = 1;
};

}  // namespace engine
