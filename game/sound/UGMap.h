// A small fixed-capacity map kept as two parallel arrays in insertion order.
#pragma once

#include <memory>

template <class K, class V>
class UGMap {
 public:
  static UGMap* create(int capacity) { return new UGMap(capacity); }
  explicit UGMap(int capacity)
      : capacity(capacity > 0 ? capacity : 0), keys(new K[this->capacity]), values(new V[this->capacity]) {}
  UGMap(const UGMap&) = delete;
  UGMap& operator=(const UGMap&) = delete;
  virtual ~UGMap() = default;

  bool containsKey(K key) const { return indexOf(key) >= 0; }
  // The value of the first matching key, or a value-initialised V (0 for numbers).
  V get(K key) const {
    const int i = indexOf(key);
    return i >= 0 ? values[i] : V();
  }
  int indexOf(K key) const {
    for (int i = 0; i < count; ++i)
      if (keys[i] == key) return i;
    return -1;
  }
  // Appends a pair; a full map refuses it (returns false) rather than writing past its arrays.
  bool append(K key, V value) {
    if (count >= capacity) return false;
    keys[count] = key;
    values[count] = value;
    ++count;
    return true;
  }
  // Removes pair i, moving the later pairs down by one.
  void removeAt(int i) {
    if (i < 0 || i >= count) return;
    for (int j = i; j + 1 < count; ++j) {
      keys[j] = keys[j + 1];
      values[j] = values[j + 1];
    }
    --count;
  }
  int getCount() const { return count; }
  int getCapacity() const { return capacity; }

 private:
  int count = 0;
  int capacity;
  std::unique_ptr<K[]> keys;
  std::unique_ptr<V[]> values;
};
