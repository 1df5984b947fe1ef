// The button and label factories every screen is built from.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/MenuItemLabel.h"
#include "engine/MenuItemSprite.h"
#include "game/model/Utils.h"
#include "tests/screens/ScreenFixture.h"

namespace {

class Factories : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::resetGame();
    // The known size of 160 x 40 is what the label positions in the button test are worked out
    // from.
    screens::addFrame("button.png", 160, 40);
  }
  void TearDown() override { harness::resetGame(); }
  harness::Files files;
};

TEST_F(Factories, LabelIsCentredInABoxTwentyWiderThanItsText) {
  for (int size : {12, 20, 40}) {
    engine::Label* label = Utils::createLabel("NEXT STATE", size);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), float(size));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    const float text = label->measureWidth("NEXT STATE");
    // The cast to unsigned drops the fraction after the 20 is added: a text 100.7 wide gives a box
    // of 120, not 120.7.
    EXPECT_FLOAT_EQ(label->getDimensions().width, float(unsigned(text + 20))) << size;
    EXPECT_FLOAT_EQ(label->getDimensions().height, 0) << size;
  }
  engine::MenuItemLabel* item = Utils::createButtonLabel("NEXT OBJ", 20);
  EXPECT_EQ(static_cast<engine::Label*>(item->getLabel())->getString(), "NEXT OBJ");
}

TEST_F(Factories, ButtonCarriesItsTextCentredOnBothImages) {
  engine::MenuItemSprite* button = Utils::createButton("OPTIONS", "button.png", "button.png");
  for (engine::Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
    // The count is checked first because front() on an empty list is undefined.
    ASSERT_EQ(image->getChildrenCount(), 1u);
    auto* label = dynamic_cast<engine::Label*>(image->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OPTIONS");
    // Half of the 160 x 40 frame gives the centre at (80, 20). Both images need their own label,
    // since a node has one parent and the text must show in either state.
    EXPECT_FLOAT_EQ(label->getPositionX(), 80);
    EXPECT_FLOAT_EQ(label->getPositionY(), 20);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_FLOAT_EQ(label->getShadowOffset().width, 2);
    EXPECT_FLOAT_EQ(label->getShadowOffset().height, -2);
  }
  // The overload without a text adds no label, so its image stays without children.
  EXPECT_EQ(Utils::createButton("button.png", "button.png")->getNormalImage()->getChildrenCount(), 0u);
}

}  // namespace
