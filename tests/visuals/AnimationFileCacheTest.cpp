/*
 * Checks when the animation file cache hands out a file it already has and when it reads again.
 * Each test writes a small file into the scratch directory, asks for it by key, then changes,
 * breaks, removes or shadows it and asks again. The cache is shared by the whole process, so it is
 * emptied after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AnimationFixture.h"
#include "game/visuals/AnimationFileCache.h"

namespace {

class AnimationFileCacheTest : public AnimationFixture {
 protected:
  void TearDown() override {
    AnimationFileCache::getInstance().clear();
    AnimationFixture::TearDown();
  }
  static const AnimationFile* get(const std::string& key) {
    return AnimationFileCache::getInstance().get(AnimationFile::fileNameForKey(key));
  }
};

TEST_F(AnimationFileCacheTest, AFileIsReadOnceAndReadAgainWhenItChanges) {
  writeAnimations("guard", {{"guard_idle", 10, {{"guard_idle1.png", 1}}}});
  const AnimationFile* first = get("guard");
  ASSERT_NE(first, nullptr);
  // The same pointer twice shows that the file was not parsed into a new object. It is not used
  // again after the rewrite below.
  EXPECT_EQ(get("guard"), first);
  ASSERT_EQ(first->getAnimations().size(), 1u);

  writeAnimations("guard", {{"guard_idle", 10, {{"guard_idle1.png", 1}}}, {"guard_walk", 8, {{"guard_walk1.png", 2}}}});
  const AnimationFile* changed = get("guard");
  ASSERT_NE(changed, nullptr);
  ASSERT_EQ(changed->getAnimations().size(), 2u);
  EXPECT_EQ(changed->getAnimations()[1].name, "guard_walk");
}

TEST_F(AnimationFileCacheTest, BrokenMissingAndMendedFiles) {
  EXPECT_EQ(get("ghost"), nullptr);
  // The text ends inside the open elements, so it cannot be parsed. Both requests must give null,
  // and that failure must not stick once a good file is written.
  writeFile("ani-ghost.plist", "<plist><dict><key>Animations</key>");
  EXPECT_EQ(get("ghost"), nullptr);
  EXPECT_EQ(get("ghost"), nullptr);
  writeAnimations("ghost", {{"ghost_idle", 10, {{"ghost_idle1.png", 1}}}});
  ASSERT_NE(get("ghost"), nullptr);
  std::filesystem::remove(dir / "ani-ghost.plist");
  EXPECT_EQ(get("ghost"), nullptr);
}

TEST_F(AnimationFileCacheTest, EachSearchPathKeepsItsOwnVersion) {
  writeAnimations("guard", {{"guard_idle", 10, {{"guard_idle1.png", 1}}}});
  // The second directory lies inside the scratch one, so the fixture removes both together. The
  // two files share a name and differ in content, which tells which one was read.
  const std::filesystem::path other = dir / "other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "ani-guard.plist", std::ios::binary)
      << animationPlist({{"guard_punch", 12, {{"guard_punch1.png", 1}}}});
  ASSERT_EQ(get("guard")->getAnimations()[0].name, "guard_idle");
  engine::FileUtils::getInstance().setSearchPaths({other.string()});
  ASSERT_EQ(get("guard")->getAnimations()[0].name, "guard_punch");
}

}  // namespace
