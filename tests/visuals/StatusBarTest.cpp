/*
 * Builds a bar from two generated images and checks where its fill sits and how much of it shows
 * for values inside and outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "AnimationFixture.h"
#include "engine/Ptr.h"
#include "game/visuals/StatusBar.h"

class StatusBarTest : public AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    writeImage("bar.png", 120, 20);
    writeImage("bar-content.png", 100, 10);
    bar = StatusBar::create();
    bar->initWithParameter("bar.png", "bar-content.png");
  }
  float shownWidth() const { return bar->getContentFace()->getTextureRect().size.width; }

  // The bar is added to no parent, so this reference keeps it alive through the test.
  engine::Ptr<StatusBar> bar;
};

TEST_F(StatusBarTest, FillIsCentredAndWholeUntilTheFirstValue) {
  engine::Sprite* fill = bar->getContentFace();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->getParent(), bar.get());
  EXPECT_EQ(fill->getAnchorPoint(), engine::Vec2(0, 0.5f));
  // The left edge is at (120 - 100) / 2 = 10 and the middle at 20 / 2 = 10.
  EXPECT_EQ(fill->getPosition(), engine::Vec2(10, 10));
  EXPECT_EQ(bar->getValue(), 0);
  EXPECT_EQ(shownWidth(), 100);
  EXPECT_TRUE(fill->getTexture()->isAliased());
}

TEST_F(StatusBarTest, ValueCropsTheFillFromTheRight) {
  struct Case {
    float value;
    float width;
  };
  // Only the crop is limited to 0 to 1; getValue() returns what was set, so 1.5 stays 1.5 at a
  // width of 100.
  for (const Case& c : {Case{0.25f, 25}, Case{1, 100}, Case{0, 0}, Case{0.5f, 50}, Case{-0.3f, 0}, Case{1.5f, 100}}) {
    bar->setValue(c.value);
    EXPECT_EQ(bar->getValue(), c.value);
    EXPECT_FLOAT_EQ(shownWidth(), c.width) << c.value;
    const engine::Rect rect = bar->getContentFace()->getTextureRect();
    EXPECT_EQ(rect.origin, engine::Vec2(0, 0));
    EXPECT_EQ(rect.size.height, 10);
  }
  // A gauge of a zero maximum (0 / 0) shows nothing rather than a crop of no size at all.
  bar->setValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(shownWidth(), 0);
}

TEST_F(StatusBarTest, MissingImagesGiveAnEmptyBar) {
  engine::Ptr<StatusBar> empty(StatusBar::create());
  empty->initWithParameter("nothing.png", "nothing-content.png");
  empty->setValue(0.5f);
  // The fill exists even without its image, so setValue() and this call need no null check.
  EXPECT_EQ(empty->getContentFace()->getTextureRect().size.width, 0);
}
