// The built level files: each loads into a playable level and runs a fight without leaving the
// street's rules.
#include <string>

#include "game/level/WaveTable.h"
#include "game/objects/SpawnPoint.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class ShippedLevelsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    auto& files = engine::FileUtils::getInstance();
    saved = files.getSearchPaths();
    // The fixture animations stand in for any the build has not drawn.
    files.setSearchPaths({std::string(BRAWLVEX_CONTENT_DIR) + "/", std::string(BRAWLVEX_TEST_FIXTURES) + "/level"});
    if (!files.isFileExist("level_1_1.json")) GTEST_SKIP() << "no built level files";
    // The built animation files name frames of the built sprite sheet.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("game-objects.plist");
    log->reaction = [this](int code) {
      if (code == EVENT_CHECKPOINT_CLEARED) level->nextCheckPoint();
    };
  }
  void TearDown() override {
    engine::FileUtils::getInstance().setSearchPaths(saved);
    LevelTest::TearDown();
  }
  std::vector<std::string> saved;
};

TEST_F(ShippedLevelsTest, EveryLevelLoadsAndRunsAFight) {
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    Level& l = load(n);
    ASSERT_FALSE(l.getStops()->empty());
    EXPECT_EQ(l.getBoss() != nullptr, n % 4 == 0);
    for (SpawnPoint* point : *l.getSpawnPoints()) EXPECT_FALSE(WaveTable::wave(point->getType()).empty());
    if (n % 4 != 0) {
      EXPECT_FALSE(l.getZombies()->empty());
      l.createEndzone(engine::Size(60, 120));
    }

    // Walk right punching, for 40 seconds, and never die.
    for (int frame = 0; frame < 60 * 40; ++frame) {
      hero().setHP(100);
      hero().run(150, 0);
      if (frame % 15 == 0) hero().punch();
      l.update(kFrame);
      const Vec2 p = hero().getPosition();
      if (!hero().isAppear()) {
        ASSERT_LE(p.x + 40, l.getBlockRight() + 1e-3);
        ASSERT_GE(p.y, l.getBlockDown() + 10 - 1e-3);
        ASSERT_LE(p.y, l.getBlockUp() - 10 + 1e-3);
      }
      for (Zombie* z : *l.getZombies())
        if (z->isCalled()) {
          const float half = z->getBody() ? static_cast<RectBody*>(z->getBody())->getHeight() / 2 : 0;
          ASSERT_GE(z->getPosition().y, l.getBlockDown() + half - 2) << z->getType();
          ASSERT_LE(z->getPosition().y, l.getBlockUp() - half + 2) << z->getType();
        }
    }
    EXPECT_GT(l.getScore(), 0);
  }
}

}  // namespace
}  // namespace leveltest
