// The base of menu buttons: selected while a touch holds it, enabled or disabled, and a click
// callback run when a touch that began on it is released on it.
#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

class MenuItem : public Node {
 public:
  // Receives the clicked item.
  using Callback = std::function<void(Ref* sender)>;

  static MenuItem* create(Callback callback = nullptr);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // Runs the callback when the item is enabled.
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The sensitive rectangle in the parent's (the menu's) space: the bounding box.
  Rect rect() const { return getBoundingBox(); }

 protected:
  MenuItem();

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace engine
