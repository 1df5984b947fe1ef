/*
 * Loads a small atlas into the shared frame cache and checks both the frames it yields and the
 * entry it has to leave out. Sprites are then made by frame name or file name, showing that a
 * known name gives the cached frame while an unknown one gives a sprite without a texture. The
 * cache is a single instance, so the first test empties it before loading and again at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTestFixture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace engine;

using SpriteFrameCacheTest = EngineTest;

TEST_F(SpriteFrameCacheTest, LoadsFramesOfAnAtlasAndNamesTheBadOnes) {
  SpriteFrameCache& cache = SpriteFrameCache::getInstance();
  cache.removeSpriteFrames();
  std::string error;
  // The load returns true although one entry was left out; the error text names that entry, so a
  // true result does not mean an empty error.
  ASSERT_TRUE(cache.addSpriteFramesWithFile("atlas.plist", &error));
  EXPECT_NE(error.find("outside.png"), std::string::npos) << error;
  EXPECT_FALSE(cache.hasSpriteFrame("outside.png"));

  SpriteFrame* blue = cache.getSpriteFrameByName("blue.png");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->getRect(), Rect(16, 0, 16, 16));
  ASSERT_NE(blue->getTexture(), nullptr);
  EXPECT_EQ(blue->getTexture()->getPixelsWide(), 32);
  const auto& pixels = blue->getTexture()->getPixels();
  ASSERT_EQ(pixels.size(), 32u * 16 * 4);
  // Pixels are RGBA in rows of 32, so 20 * 4 is x = 20 in the first row, inside the blue rectangle
  // from 16 to 31; + 2 is the blue byte, + 0 the red.
  EXPECT_EQ(pixels[20 * 4 + 2], 255);  // a blue pixel inside the frame
  EXPECT_EQ(pixels[20 * 4 + 0], 0);

  Sprite* sprite = Sprite::createWithSpriteFrameName("red.png");
  EXPECT_EQ(sprite->getSpriteFrame(), cache.getSpriteFrameByName("red.png"));
  EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
  EXPECT_TRUE(sprite->getTexture()->isAliased());
  cache.removeSpriteFrames();
}

TEST_F(SpriteFrameCacheTest, MissingSheetOrFrameGivesAnErrorOrAnEmptySprite) {
  std::string error;
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("nothing.plist", &error));
  EXPECT_FALSE(error.empty());
  Sprite* sprite = Sprite::createWithSpriteFrameName("no-such-frame.png");
  ASSERT_NE(sprite, nullptr);
  // Callers get a sprite they can use without a null check; only its texture is null.
  EXPECT_EQ(sprite->getTexture(), nullptr);
  Sprite* fromFile = Sprite::create("no-such-image.png");
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->getTexture(), nullptr);
}
