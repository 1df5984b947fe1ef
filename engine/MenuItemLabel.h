// A menu button showing a label (or any node); grey while disabled.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Node* label, Callback callback = nullptr);
  Node* getLabel() const { return label_; }
  void setLabel(Node* label);
  void setEnabled(bool enabled) override;
  void setDisabledColor(Color3B color) { disabledColor_ = color; }

 protected:
  MenuItemLabel() = default;

 private:
  Node* label_ = nullptr;  // child of the item
  Color3B enabledColor_;
  Color3B disabledColor_{126, 126, 126};
};

}  // namespace engine
