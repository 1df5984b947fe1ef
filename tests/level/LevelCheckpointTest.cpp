// Loading a level file into a running level, the checkpoint cycle, the camera and the exit.
#include "engine/ActionManager.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class LevelLoadTest : public LevelTest {};

TEST_F(LevelLoadTest, BuildsStopsWavesHeroAndPlayArea) {
  Level& l = load(1);  // stops 800..3200; spawn type 2 at (700, 230), type 3 at (1500, 230)
  EXPECT_EQ(*l.getStops(), (std::vector<float>{800, 1600, 2400, 3200}));
  EXPECT_EQ(l.getBlockLeft(), 0);
  EXPECT_EQ(l.getBlockRight(), 800);
  EXPECT_EQ(l.getBlockUp(), 166);
  EXPECT_EQ(l.getBlockDown(), 62);
  EXPECT_EQ(l.getAirX(), 0);
  EXPECT_EQ(l.getBoss(), nullptr);

  const struct {
    Vec2 at;
    int checkPoint;
  } expected[] = {{{1000, 150}, 0}, {{1000, 80}, 0}, {{1500, 150}, 1}, {{1700, 150}, 1}, {{1300, 150}, 1}};
  ASSERT_EQ(l.getZombies()->size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    Zombie* z = l.getZombies()->at(i);
    EXPECT_EQ(z->getType(), "guard");
    EXPECT_EQ(z->getPosition(), expected[i].at) << i;
    EXPECT_EQ(z->getCheckPoint(), expected[i].checkPoint) << i;
    EXPECT_FALSE(z->isCalled());
    EXPECT_FALSE(z->getBody()->isVisible());
  }

  EXPECT_EQ(hero().getPosition(), Vec2(-100, 114));
  EXPECT_EQ(hero().getBody()->getVelocity(), Vec2(150, 0));
  EXPECT_TRUE(hero().isAppear());
}

// Unreadable, truncated, garbage, wrongly shaped and missing files all give the empty level.
TEST_F(LevelLoadTest, BadFilesGiveTheEmptyLevel) {
  for (int n : {3, 5, 9, 12}) {
    SCOPED_TRACE(n);
    Level& l = load(n);
    EXPECT_TRUE(l.getStops()->empty());
    EXPECT_TRUE(l.getSpawnPoints()->empty());
    EXPECT_TRUE(l.getZombies()->empty());
    EXPECT_EQ(l.getBoss(), nullptr);
    ASSERT_NE(l.getMan(), nullptr);
    EXPECT_EQ(l.getBlockRight(), kW);
    l.createEndzone(engine::Size(40, 100));
    EXPECT_EQ(l.getEndZoneBody(), nullptr);
    frames(3);  // and it runs
  }
}

TEST_F(LevelLoadTest, UnknownSpawnTypesBringNoEnemies) {
  Level& l = load(7);  // types 1, 76 and a missing type
  EXPECT_EQ(l.getSpawnPoints()->size(), 3u);
  EXPECT_TRUE(l.getZombies()->empty());
}

TEST_F(LevelLoadTest, FileIsNamedByChapterAndPlace) {
  EXPECT_EQ(*load(6).getStops(), std::vector<float>{777});  // level_2_2.json
}

TEST_F(LevelLoadTest, BossStandsOffsetFromItsFilePositionFacingLeft) {
  Level& l = load(4);  // boss type 3 at (620, 190)
  ASSERT_NE(l.getBoss(), nullptr);
  EXPECT_EQ(l.getBoss()->getType(), "boss3");
  EXPECT_EQ(l.getBoss()->getPosition(), Vec2(590, 125));
  EXPECT_TRUE(l.getBoss()->getBody()->isFlipX());
}

class CheckpointTest : public LevelTest {
 protected:
  // Opens the next checkpoint on code 6, as the game-flow handler does.
  void actLikeTheHandler() {
    log->reaction = [this](int code) {
      if (code == EVENT_CHECKPOINT_CLEARED) level->nextCheckPoint();
    };
  }
  void killCalled() {
    for (Zombie* z : *level->getZombies())
      if (z->isCalled()) z->setDeleted(true);
  }
};

TEST_F(CheckpointTest, ReachCallClearScrollAndExit) {
  Level& l = loadWithHeroAt(1, Vec2(500, 114));
  actLikeTheHandler();
  // The game scene adds the faces with their body's visibility.
  for (Zombie* z : *l.getZombies())
    for (Face* face : z->getFaces()) face->setVisible(z->getBody()->isVisible());

  frames(1);  // short of the trigger line 800 - 240
  EXPECT_FALSE(l.isReachCheckPoint());
  hero().setPosition(Vec2(560, 114));
  frames(1);
  EXPECT_TRUE(l.isReachCheckPoint());
  for (Zombie* z : *l.getZombies()) {
    EXPECT_EQ(z->isCalled(), z->getCheckPoint() == 0);
    EXPECT_EQ(z->getFace("char")->isVisible(), z->getCheckPoint() == 0);
  }

  // Called enemies hold the checkpoint; once they are gone it clears in the same frame.
  frames(5);
  EXPECT_TRUE(log->of(EVENT_CHECKPOINT_CLEARED).empty());
  killCalled();
  frames(1);
  EXPECT_EQ(l.getZombies()->size(), 3u);
  EXPECT_EQ(log->of(EVENT_CHECKPOINT_CLEARED).size(), 1u);
  EXPECT_FALSE(l.isReachCheckPoint());
  EXPECT_EQ(l.getCurrentCheckPoint(), 1);
  EXPECT_EQ(l.getBlockRight(), 1600);

  // The camera scrolls at 300 units per second until the hero stands in the middle.
  const float start = l.getAirX();
  frames(1);
  EXPECT_NEAR(l.getAirX() - start, 300 * kFrame, 1e-3);
  frames(120);
  EXPECT_FLOAT_EQ(l.getAirX(), hero().getPosition().x - kW / 2);

  // The next checkpoint's enemies wait for their own trigger line.
  EXPECT_FALSE(l.getZombies()->at(0)->isCalled());
  hero().setPosition(Vec2(1360, 114));
  frames(1);
  EXPECT_TRUE(l.getZombies()->at(0)->isCalled());
  killCalled();
  frames(1);
  EXPECT_EQ(l.getCurrentCheckPoint(), 2);

  // Checkpoint 2 has no spawn point: it clears in the frame in which it is reached.
  hero().setPosition(Vec2(2160, 114));
  frames(1);
  EXPECT_EQ(log->of(EVENT_CHECKPOINT_CLEARED).size(), 3u);
  EXPECT_EQ(l.getCurrentCheckPoint(), 3);

  // The last checkpoint never clears; its exit ends the level.
  l.createEndzone(engine::Size(40, 100));
  ASSERT_NE(l.getEndZoneBody(), nullptr);
  EXPECT_EQ(l.getEndZoneBody()->getPosition(), Vec2(3180, 127));
  hero().setPosition(Vec2(2960, 114));
  frames(200);
  EXPECT_EQ(log->of(EVENT_CHECKPOINT_CLEARED).size(), 3u);
  EXPECT_FALSE(hero().isDisappear());
  hero().setPosition(Vec2(3150, 114));
  frames(1);
  EXPECT_TRUE(hero().isDisappear());
  EXPECT_EQ(hero().getBody()->getVelocity(), Vec2(150, 0));
}

// A waiting enemy sleeps: its faces' states stop, their other actions hold and the faces stay
// put. Called, it wakes with its faces where its body stands, even if the body was moved while
// it slept, and its state runs again.
TEST_F(CheckpointTest, WaitingEnemiesSleepAndWakeWhereTheyStand) {
  Level& l = loadWithHeroAt(1, Vec2(500, 114));
  auto& actions = engine::Director::getInstance().getActionManager();
  auto step = [&](int count) {
    for (int i = 0; i < count; ++i) {
      frames(1);
      actions.update(kFrame);
    }
  };
  Zombie& z = *l.getZombies()->at(0);
  ASSERT_EQ(z.getCheckPoint(), 0);
  Face& face = *z.getFace("char");
  // On stage, as the game scene puts it, with an action that ticks ten times a second.
  face.onEnter();
  int ticks = 0;
  face.runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([&ticks] { ++ticks; }))));
  ASSERT_NE(face.getState(), nullptr);
  EXPECT_TRUE(actions.isRunning(face.getState()));
  step(1);
  EXPECT_TRUE(z.isDormant());
  step(120);
  EXPECT_EQ(ticks, 0);
  // Its state is stopped, not only paused: a sleeper costs the action manager nothing.
  EXPECT_FALSE(actions.isRunning(face.getState()));

  z.setPosition(Vec2(900, 120));
  hero().setPosition(Vec2(560, 114));
  frames(1);  // placed in the frame it is called, before any step of its own
  ASSERT_TRUE(z.isCalled());
  EXPECT_FALSE(z.isDormant());
  EXPECT_EQ(face.getPosition(), Vec2(900, 120) + face.getOOVector());
  EXPECT_TRUE(face.isVisible());
  EXPECT_TRUE(actions.isRunning(face.getState()));
  step(60);
  EXPECT_NEAR(ticks, 10, 1);
  face.stopAllActions();
  face.onExit();
}

// The awake list the frame runs, draws and looks at is always the list of non-sleepers in list
// order, through sleep, a call waking enemies ahead of an awake one, and changes made from outside.
TEST_F(CheckpointTest, AwakeEnemiesFollowTheListThroughSleepCallsAndRemovals) {
  Level& l = loadWithHeroAt(1, Vec2(500, 114));
  actLikeTheHandler();
  const RefVector<Zombie>& all = l.zombieList();  // reading it leaves the awake list as it is
  auto expectAwake = [&](const std::vector<Zombie*>& expected) {
    std::vector<Zombie*> sleepless;
    for (Zombie* z : all)
      if (!z->isDormant()) sleepless.push_back(z);
    EXPECT_EQ(sleepless, expected);
    EXPECT_EQ(l.getAwakeZombies(), expected);
  };
  ASSERT_EQ(all.size(), 5u);  // two for checkpoint 0, then three for checkpoint 1
  Zombie* first[] = {all.at(0), all.at(1)};
  Zombie* second[] = {all.at(2), all.at(3), all.at(4)};
  expectAwake({first[0], first[1], second[0], second[1], second[2]});
  frames(1);
  expectAwake({});

  Zombie& late = addEnemy("guard", Vec2(700, 100));
  expectAwake({&late});
  hero().setPosition(Vec2(560, 114));
  frames(1);
  expectAwake({first[0], first[1], &late});
  l.getZombies()->eraseObject(first[0]);
  expectAwake({first[1], &late});

  // The called ones are deleted; the checkpoint clears in the same frame and the next one's
  // enemies wake when it is reached.
  killCalled();
  frames(1);
  EXPECT_EQ(l.getCurrentCheckPoint(), 1);
  expectAwake({});
  hero().setPosition(Vec2(1360, 114));
  frames(1);
  expectAwake({second[0], second[1], second[2]});
}

TEST_F(CheckpointTest, NextCheckPointFromTheLeftHalfStartsNoScroll) {
  Level& l = loadWithHeroAt(1, Vec2(200, 114));
  l.nextCheckPoint();
  EXPECT_EQ(l.getBlockRight(), 1600);
  frames(10);
  EXPECT_EQ(l.getAirX(), 0);
  // Later the camera follows the hero without a scroll, never moving left.
  hero().setPosition(Vec2(700, 114));
  frames(1);
  EXPECT_FLOAT_EQ(l.getAirX(), 700 - kW / 2);
  hero().setPosition(Vec2(600, 114));
  frames(1);
  EXPECT_FLOAT_EQ(l.getAirX(), 460);
}

// The scroll's target moves with a walking hero; the camera catches up and centres him.
TEST_F(CheckpointTest, ScrollCatchesUpWithAWalkingHero) {
  Level& l = loadWithHeroAt(1, Vec2(560, 114));
  l.nextCheckPoint();
  hero().run(150, 0);
  frames(100);
  EXPECT_LT(l.getAirX(), hero().getPosition().x - kW / 2 - 50);  // still behind
  frames(60);
  EXPECT_NEAR(l.getAirX(), hero().getPosition().x - kW / 2, 0.01);
  EXPECT_GT(hero().getPosition().x, 560 + 150 * 2.5f);
}

TEST_F(CheckpointTest, ScrollOnTheLastCheckpointEndsAtTheRightmostCamera) {
  Level& l = loadWithHeroAt(1, Vec2(2000, 114));
  l.nextCheckPoint();
  l.nextCheckPoint();
  frames(1);  // a scroll towards the hero is under way
  l.nextCheckPoint();
  EXPECT_EQ(l.getCurrentCheckPoint(), 3);
  l.nextCheckPoint();  // at the last checkpoint: nothing
  EXPECT_EQ(l.getCurrentCheckPoint(), 3);
  frames(600);
  EXPECT_FLOAT_EQ(l.getAirX(), 3200 - kW);
}

TEST_F(CheckpointTest, OneStopLevelNeverClearsAndExitsAtItsStop) {
  Level& l = loadWithHeroAt(2, Vec2(300, 114));
  EXPECT_EQ(l.getBlockRight(), 480);
  l.createEndzone(engine::Size(40, 100));
  EXPECT_EQ(l.getEndZoneBody()->getPosition(), Vec2(460, 127));
  frames(30);
  EXPECT_TRUE(l.isReachCheckPoint());
  EXPECT_TRUE(log->of(EVENT_CHECKPOINT_CLEARED).empty());
  hero().getBody()->setVelocity(Vec2(150, 0));
  frames(60);
  EXPECT_TRUE(hero().isDisappear());
}

TEST_F(CheckpointTest, BossLevelIgnoresTheExitAndNeverClears) {
  Level& l = loadWithHeroAt(4, Vec2(300, 114));
  l.createEndzone(engine::Size(480, 300));
  frames(30);
  EXPECT_TRUE(l.isReachCheckPoint());
  EXPECT_FALSE(hero().isDisappear());
  EXPECT_TRUE(log->of(EVENT_CHECKPOINT_CLEARED).empty());
}

}  // namespace
}  // namespace leveltest
