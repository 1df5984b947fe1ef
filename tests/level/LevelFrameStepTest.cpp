// The level's frame step: the order of its phases, removals during a scan, the projectiles, the
// frenzy drain and the end of the walk-in.
#include <cmath>

#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class FrameStepTest : public LevelTest {};

// Level 7 has stops but no enemies: whatever fires comes from what the test puts there.
TEST_F(FrameStepTest, PhasesFireInTheirOrder) {
  Level& l = loadWithHeroAt(7, Vec2(560, 114));  // on the first trigger line
  addEnemy("biker", Vec2(200, 100));             // left of blockRight - W - 50: drives off
  addShot(1, Vec2(560 + 1200, 114), Vec2(0, 0)); // out of range
  hero().setCurrentDelayPunching(Man::kAerialAttack);
  hero().setCurrentJumpHeight(1);  // the dive lands this frame
  hero().setTransformer(true);
  hero().setAP(0.05f);

  l.update(0.01f);

  EXPECT_EQ(log->codes(), (std::vector<int>{EVENT_ENEMY_REMOVED, EVENT_REMOVE_FACES, EVENT_HERO_LANDED,
                                            EVENT_CHECKPOINT_CLEARED}));
  EXPECT_FLOAT_EQ(l.getGameTime(), 0.01f);
  EXPECT_FALSE(hero().isTransformer());  // 0.05 - 10 * 0.01 <= 0
  EXPECT_EQ(hero().getAP(), 0);
}

TEST_F(FrameStepTest, FrenzyDrainsTenPointsPerSecond) {
  loadWithHeroAt(2, Vec2(200, 114));
  hero().setTransformer(true);
  hero().setAP(50);
  frames(60);
  EXPECT_NEAR(hero().getAP(), 40, 1e-3);
  EXPECT_TRUE(hero().isTransformer());
}

// Enemies that leave or are deleted during the enemy scan: every other enemy still runs once.
TEST_F(FrameStepTest, RemovalsDuringTheEnemyScanSkipAndRepeatNothing) {
  Level& l = loadWithHeroAt(7, Vec2(700, 114));
  Zombie& bikerA = addEnemy("biker", Vec2(100, 100));
  Zombie& guardB = addEnemy("guard", Vec2(400, 100));
  Zombie& deletedC = addEnemy("guard", Vec2(420, 140));
  Zombie& bikerD = addEnemy("biker", Vec2(100, 140));
  Zombie& guardE = addEnemy("guard", Vec2(450, 130));
  deletedC.setDeleted(true);
  for (Zombie* z : *l.getZombies()) z->getBody()->setVelocity(Vec2(60, 0));
  engine::Ptr<Zombie> keepA(&bikerA), keepD(&bikerD);

  l.update(kFrame);

  ASSERT_EQ(l.getZombies()->size(), 2u);
  EXPECT_EQ(l.getZombies()->at(0), &guardB);
  EXPECT_EQ(l.getZombies()->at(1), &guardE);
  EXPECT_FLOAT_EQ(guardB.getPosition().x, 401);  // moved exactly once
  EXPECT_FLOAT_EQ(guardE.getPosition().x, 451);
  auto removed = log->of(EVENT_ENEMY_REMOVED);
  ASSERT_EQ(removed.size(), 2u);
  EXPECT_EQ(removed[0].object.get(), keepA.get());
  EXPECT_EQ(removed[1].object.get(), keepD.get());
}

// The first shot hits the hero and leaves; the second, now harmless, is still moved this frame.
TEST_F(FrameStepTest, ShotThatHitsLeavesWithoutSkippingTheNext) {
  Level& l = loadWithHeroAt(7, Vec2(500, 114));
  TheShot& first = addShot(1, Vec2(500, 114), Vec2(-300, 0));
  TheShot& second = addShot(1, Vec2(505, 114), Vec2(-300, 0));
  engine::Ptr<TheShot> keepFirst(&first);

  l.update(kFrame);

  EXPECT_FLOAT_EQ(hero().getHP(), 90);  // 15 - 5
  ASSERT_EQ(l.getShots()->size(), 1u);
  EXPECT_EQ(l.getShots()->at(0), &second);
  EXPECT_FLOAT_EQ(second.getPosition().x, 500);
  auto faces = log->of(EVENT_REMOVE_FACES);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].object.get(), keepFirst.get());

  // While the hero is hurt the second shot flies on, frame after frame.
  l.update(kFrame);
  EXPECT_EQ(l.getShots()->size(), 1u);
  EXPECT_FLOAT_EQ(hero().getHP(), 90);
}

TEST_F(FrameStepTest, ShotInTheAirOverHeroFliesOn) {
  Level& l = loadWithHeroAt(7, Vec2(500, 114));
  hero().jump();
  l.update(kFrame);
  addShot(4, Vec2(500, 114), Vec2(300, 0));
  frames(5);
  EXPECT_EQ(l.getShots()->size(), 1u);
  EXPECT_EQ(hero().getHP(), 100);
}

TEST_F(FrameStepTest, ShotsBeyondThousandUnitsAreRemovedOnce) {
  Level& l = loadWithHeroAt(7, Vec2(500, 114));
  TheShot& atLimit = addShot(1, Vec2(1500, 114), Vec2(0, 0));
  TheShot& beyond = addShot(1, Vec2(500 - 1000.5f, 114), Vec2(0, 0));
  engine::Ptr<TheShot> keep(&beyond);
  frames(3);
  ASSERT_EQ(l.getShots()->size(), 1u);
  EXPECT_EQ(l.getShots()->at(0), &atLimit);
  auto faces = log->of(EVENT_REMOVE_FACES);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].object.get(), keep.get());
}

TEST_F(FrameStepTest, WalkInStopsOnTheFirstFramePastHundred) {
  Level& l = load(2);
  float previous = hero().getPosition().x;
  int frame = 0;
  while (hero().isAppear() && frame < 200) {
    previous = hero().getPosition().x;
    l.update(kFrame);
    ++frame;
  }
  EXPECT_LE(previous, 100);
  EXPECT_GT(hero().getPosition().x, 100);
  EXPECT_EQ(hero().getBody()->getVelocity(), Vec2(0, 0));
  EXPECT_NEAR(frame, 81, 1);  // 200 units at 150 per second
}

}  // namespace
}  // namespace leveltest
