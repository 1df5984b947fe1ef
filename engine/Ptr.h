// Ptr<T>: a retaining handle on a Ref-derived object (retains on take, releases on drop).
#pragma once

#include <utility>

namespace engine {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  // Takes a new reference on `object`.
  Ptr(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  Ptr(const Ptr& other) : Ptr(other.object_) {}
  // Takes over the reference `other` held and leaves it null, so the count does not change.
  Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
  ~Ptr() { reset(); }

  Ptr& operator=(const Ptr& other) {
    reset(other.object_);
    return *this;
  }
  Ptr& operator=(Ptr&& other) noexcept {
    // A self-move must be skipped: reset() would drop the reference and leave the handle empty.
    if (this != &other) {
      reset();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  Ptr& operator=(T* object) {
    reset(object);
    return *this;
  }

  // Retains the new object before releasing the old one, so resetting to the object already held
  // cannot bring its count to zero. object_ is switched before release(), because that call may
  // delete the old object and run code that uses this handle.
  void reset(T* object = nullptr) {
    if (object) object->retain();
    T* old = std::exchange(object_, object);
    if (old) old->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const Ptr& other) const { return object_ == other.object_; }
  bool operator!=(const Ptr& other) const { return object_ != other.object_; }
  bool operator==(const T* other) const { return object_ == other; }
  bool operator!=(const T* other) const { return object_ != other; }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
