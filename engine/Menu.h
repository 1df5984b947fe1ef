// A container of menu items that turns touches into item selection and clicks. It claims and
// swallows a touch that begins on an enabled, visible item; the item under the finger is selected
// while the touch lasts; releasing on an item activates it. A menu is at (0, 0) by default with
// the items placed in its space.
#pragma once

#include <vector>

#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/Ptr.h"

namespace engine {

class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  template <class... Items>
  static Menu* create(MenuItem* first, Items... rest) {
    return createWithArray(std::vector<MenuItem*>{first, rest...});
  }
  bool init() override;

  void addChild(Node* child) { Node::addChild(child); }
  void addChild(Node* child, int z) { Node::addChild(child, z); }
  void addChild(Node* child, int z, int tag) { Node::addChild(child, z, tag); }

  // A disabled menu ignores touches (its items keep their own state).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void alignItemsVertically(float padding = 5);
  void alignItemsHorizontally(float padding = 5);
  // The item held by the current touch, or nullptr.
  MenuItem* getSelectedItem() const { return selectedItem_.get(); }

  void onEnter() override;
  void onExit() override;

 protected:
  Menu() = default;

 private:
  MenuItem* itemForTouch(Touch* touch) const;
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);

  Ptr<EventListenerTouchOneByOne> listener_;
  Ptr<MenuItem> selectedItem_;
  bool enabled_ = true;
  bool tracking_ = false;
};

}  // namespace engine
