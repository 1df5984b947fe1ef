// An ordered list of shared objects that owns one reference on each element and hands them out as
// plain pointers, so `for (Face* face : object->getFaces())` reads naturally.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T>
class RefVector {
 public:
  using const_iterator = typename std::vector<T*>::const_iterator;

  RefVector() = default;
  RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
  RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  RefVector& operator=(const RefVector& other) {
    if (this != &other) {
      RefVector copy(other);
      swap(copy);
    }
    return *this;
  }
  RefVector& operator=(RefVector&& other) noexcept {
    if (this != &other) {
      clear();
      items_.swap(other.items_);
    }
    return *this;
  }
  ~RefVector() { clear(); }

  // Null pointers are not kept.
  void pushBack(T* object) {
    if (!object) return;
    object->retain();
    items_.push_back(object);
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(std::size_t index) const { return items_.at(index); }
  T* front() const { return items_.front(); }
  T* back() const { return items_.back(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  // Index of the first occurrence, or -1.
  int getIndex(const T* object) const {
    auto it = std::find(items_.begin(), items_.end(), object);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  bool contains(const T* object) const { return getIndex(object) >= 0; }
  void erase(std::size_t index) {
    T* object = items_.at(index);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
  }
  // Removes the first occurrence; nothing when absent.
  void eraseObject(const T* object) {
    const int index = getIndex(object);
    if (index >= 0) erase(static_cast<std::size_t>(index));
  }
  void clear() {
    std::vector<T*> old;
    old.swap(items_);
    for (T* object : old) object->release();
  }
  void swap(RefVector& other) noexcept { items_.swap(other.items_); }
  // For a list reused as scratch every frame: the same contents as `other` (or none), keeping the
  // storage already allocated.
  void assign(const RefVector& other) {
    if (this == &other) return;
    for (T* object : other.items_) object->retain();
    releaseKeepingStorage();
    items_ = other.items_;
  }
  void releaseKeepingStorage() {
    // Releasing may destroy an object whose destructor reads this list: it is empty by then.
    std::vector<T*> old;
    old.swap(items_);
    for (T* object : old) object->release();
    old.clear();
    if (items_.empty()) items_.swap(old);
  }

 private:
  void retainAll() {
    for (T* object : items_) object->retain();
  }

  std::vector<T*> items_;
};
