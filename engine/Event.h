// What an input callback receives besides the touch or key: lets a listener stop the event
// from reaching the listeners after it.
#pragma once

namespace engine {

class Event {
 public:
  enum class Type { Touch, Keyboard };
  explicit Event(Type type) : type_(type) {}
  Type getType() const { return type_; }
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  Type type_;
  bool stopped_ = false;
};

}  // namespace engine
