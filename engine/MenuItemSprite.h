// A menu button made of node images: the normal one, the one shown while selected and the one
// shown while disabled (each optional but the normal). The images are children of the item;
// its content size is the normal image's.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);

  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;

 private:
  void replaceImage(Node*& slot, Node* image, int z);
  void updateImages();
  Node* normal_ = nullptr;    // children of the item
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
