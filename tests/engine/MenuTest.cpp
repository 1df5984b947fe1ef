/*
 * Presses, drags and releases a touch over a single menu item and checks its selection, the image
 * shown and the number of clicks. Touches go through the input singleton to the menu, which tracks
 * the item while the touch is held. A click is counted in the callback only on a release inside an
 * enabled item.
 */
#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/Input.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

using namespace engine;

namespace {
Node* image() {
  Node* node = Node::create();
  node->setContentSize(Size(40, 20));
  return node;
}
}  // namespace

class MenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    item = MenuItemSprite::create(image(), image(), image(), [this](Ref*) { ++clicks; });
    item->setPosition(100, 100);  // covers 80..120 × 90..110
    menu = Menu::create(item);
    // With the menu at the origin, item positions equal scene coordinates, so touches can use them
    // directly.
    menu->setPosition(0, 0);
    scene->addChild(menu);
  }
  MenuItemSprite* item = nullptr;  // kept by the menu
  Menu* menu = nullptr;            // kept by the scene
  int clicks = 0;
};

TEST_F(MenuTest, ItemIsSelectedWhileHeldAndClicksOnReleaseInside) {
  Input& input = Input::getInstance();
  input.touchBegan(0, Vec2(100, 100));
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  input.touchMoved(0, Vec2(200, 200));
  EXPECT_FALSE(item->isSelected());
  // (110, 95) lies within 80..120 × 90..110, so sliding back onto the item selects it again.
  input.touchMoved(0, Vec2(110, 95));
  EXPECT_TRUE(item->isSelected());
  input.touchEnded(0, Vec2(110, 95));
  EXPECT_FALSE(item->isSelected());
  EXPECT_EQ(clicks, 1);

  input.touchBegan(0, Vec2(100, 100));
  // x = 300 is outside, so this release adds no click even though the touch began on the item.
  input.touchEnded(0, Vec2(300, 100));
  EXPECT_EQ(clicks, 1);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledImageAndIgnoresTouches) {
  item->setEnabled(false);
  EXPECT_TRUE(item->getDisabledImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  Input::getInstance().touchBegan(0, Vec2(100, 100));
  EXPECT_FALSE(item->isSelected());
  Input::getInstance().touchEnded(0, Vec2(100, 100));
  EXPECT_EQ(clicks, 0);
}
