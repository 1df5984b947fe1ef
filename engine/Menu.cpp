/*
 * Builds menu buttons and turns a single touch into selection and a click. Menu::init registers a
 * touch listener whose callbacks lead to the private onTouch methods, which share selectedItem_
 * and tracking_. A touch is claimed only when itemForTouch finds an enabled, visible item under
 * it; moves shift the selection, and release activates the held item. The sprite and label items
 * override the state changes to keep their look in step with the flags in MenuItem.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"

namespace engine {

// --- MenuItem ---------------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem* MenuItem::create(Callback callback) {
  auto* item = new MenuItem();
  item->init();
  item->callback_ = std::move(callback);
  item->autorelease();
  return item;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // Holds a reference so that a callback which removes the item from its menu does not destroy it
  // during the call.
  Ptr<Ref> keep(this);
  Callback callback = callback_;  // the callback may replace itself
  callback(this);
}

// --- MenuItemSprite ---------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
  auto* item = new MenuItemSprite();
  item->init();
  item->setNormalImage(normal);
  item->setSelectedImage(selected);
  item->setDisabledImage(disabled);
  item->setCallback(std::move(callback));
  item->autorelease();
  return item;
}

// Lets a caller pass a callback as the third argument without naming a disabled image.
MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
  if (slot == image) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    // addChild ignores a node that already has a parent, so the image must be detached first;
    // passing false keeps its actions and callbacks.
    if (image->getParent()) image->removeFromParentAndCleanup(false);
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(0, 0);
    addChild(image, z);
  }
  updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image, 0);
  // Clearing the normal image leaves the previous content size, and so the touch area, in place.
  if (normal_) setContentSize(normal_->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image, 0); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, 0); }

// Shows one image and hides the others. The normal image is the fallback: a disabled item without
// a disabled image shows it even while held, and so does a held item without a selected image.
void MenuItemSprite::updateImages() {
  bool enabled = isEnabled(), held = isSelected();
  Node* shown = normal_;
  if (!enabled && disabled_)
    shown = disabled_;
  else if (enabled && held && selected_)
    shown = selected_;
  for (Node* image : {normal_, selected_, disabled_})
    if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
  // The base call comes first because updateImages reads the flag it sets.
  MenuItem::selected();
  updateImages();
}
void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImages();
}
void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImages();
}

// --- MenuItemLabel ----------------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
  auto* item = new MenuItemLabel();
  item->init();
  item->setLabel(label);
  item->setCallback(std::move(callback));
  item->autorelease();
  return item;
}

void MenuItemLabel::setLabel(Node* label) {
  if (label_ == label) return;
  if (label_) removeChild(label_, true);
  label_ = label;
  if (label) {
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(0, 0);
    // Remembers the label's tint at this moment; setEnabled(true) puts this colour back after a
    // disabled spell.
    enabledColor_ = label->getColor();
    addChild(label);
    setContentSize(label->getContentSize());
  }
}

void MenuItemLabel::setEnabled(bool enabled) {
  // The comparison needs the old flag, so it comes before the base call. Setting the same state
  // again leaves the label's colour alone.
  if (label_ && enabled != isEnabled()) label_->setColor(enabled ? enabledColor_ : disabledColor_);
  MenuItem::setEnabled(enabled);
}

// --- Menu -------------------------------------------------------------------------------

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  menu->init();
  int z = 0;
  // Null entries are skipped without using up a z-order: {a, null, b} gives a 0 and b 1. Later
  // items lie above earlier ones and are hit first.
  for (MenuItem* item : items)
    if (item) menu->addChild(item, z++);
  menu->autorelease();
  return menu;
}

bool Menu::init() {
  Layer::init();
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The lambdas hold a bare pointer to the menu; ~Node has the dispatcher remove the listeners
  // registered for it.
  listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
  return true;
}

void Menu::onEnter() { Layer::onEnter(); }

void Menu::onExit() {
  // A touch may still be held here. If tracking_ stayed true, onTouchBegan would refuse every
  // touch after the menu returned.
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
  tracking_ = false;
  Layer::onExit();
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
  // Goes from the topmost child down, so overlapping items resolve to the one drawn last; hidden
  // or disabled items let the touch through to those beneath.
  for (auto it = getChildren().rbegin(); it != getChildren().rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // The conversion undoes scale and rotation, so the test uses the unscaled size. For a centred
    // 100x40 item at (200, 100) with scale 2, in a menu at the origin, a touch at (290, 100)
    // becomes (95, 20), which is inside.
    Vec2 local = item->convertToNodeSpace(touch->getLocation());
    Size size = item->getContentSize();
    if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  // A second finger is refused while one is tracked. itemForTouch checks only the items' own
  // visibility, so hidden ancestors are ruled out here.
  if (tracking_ || !enabled_ || !isVisibleUpToRoot()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  selectedItem_ = item;
  item->selected();
  tracking_ = true;
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  MenuItem* item = itemForTouch(touch);
  // Sliding off every item selects none but keeps the touch tracked, so sliding onto another item
  // selects that one instead.
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
  // The state is reset before activate, since the callback may take this menu off stage or start
  // another interaction; the local Ptr keeps the item alive meanwhile. Activation comes last, so
  // no member is used after the callback.
  tracking_ = false;
  Ptr<MenuItem> item = selectedItem_;
  selectedItem_ = nullptr;
  if (!item) return;
  item->unselected();
  if (itemForTouch(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
  tracking_ = false;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
}

void Menu::alignItemsVertically(float padding) {
  // Starting at -padding cancels the extra gap the loop adds. Three items 40 high with padding 5
  // total 130, so the centres land at 45, 0 and -45, the first in drawing order on top.
  float height = -padding;
  for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2;
  for (Node* child : getChildren()) {
    float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally(float padding) {
  // The same scheme from left to right: widths 60 and 100 with padding 10 total 170, starting at
  // -85, which puts the centres at -55 and 35.
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : getChildren()) {
    float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

}  // namespace engine
