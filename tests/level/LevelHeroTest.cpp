// The hero's frame: play-area bounds, the punch and its combo window, the jump arc, the dive, and
// the hurt and knock-out phases.
#include <algorithm>

#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class HeroTest : public LevelTest {};

// The hero's body is 80 x 20; level 1 opens with blockRight 800 and the band 62..166.
TEST_F(HeroTest, StaysInsideThePlayArea) {
  const struct {
    Vec2 from, to;
  } cases[] = {
      {{-50, 114}, {40, 114}},   // the screen's left edge
      {{790, 114}, {760, 114}},  // the open checkpoint's stop
      {{300, 170}, {300, 156}},  // top of the band
      {{300, 50}, {300, 72}},    // bottom of the band
      {{-50, 50}, {40, 72}},     // a corner: both moves
  };
  for (const auto& c : cases) {
    loadWithHeroAt(1, c.from);
    frames(1);
    EXPECT_EQ(hero().getPosition(), c.to) << c.from.x << "," << c.from.y;
  }
}

TEST_F(HeroTest, TheScreenEdgeFollowsTheCamera) {
  Level& l = loadWithHeroAt(1, Vec2(500, 114));
  l.nextCheckPoint();  // blockRight 1600, scroll to 260
  frames(120);
  ASSERT_FLOAT_EQ(l.getAirX(), 260);
  hero().setPosition(Vec2(250, 114));
  frames(1);
  EXPECT_FLOAT_EQ(hero().getPosition().x, 300);
}

TEST_F(HeroTest, AppearingHeroIsNotPushedBack) {
  load(1);
  hero().getBody()->setVelocity(Vec2(0, 0));
  frames(5);
  EXPECT_EQ(hero().getPosition(), Vec2(-100, 114));
}

TEST_F(HeroTest, RunFacesTheWayItMoves) {
  loadWithHeroAt(1, Vec2(300, 114));
  hero().run(150, 3.14159265f);
  frames(1);
  EXPECT_TRUE(hero().getBody()->isFlipX());
  hero().run(150, 0);
  frames(1);
  EXPECT_FALSE(hero().getBody()->isFlipX());
  hero().getBody()->setVelocity(Vec2(0, 150));  // straight across the street keeps the facing
  frames(1);
  EXPECT_FALSE(hero().getBody()->isFlipX());
}

// attack_1 lasts 0.3 s in the fixture: the blow lands once, on the first frame below 0.15 s left.
TEST_F(HeroTest, PunchLandsOnceAtMidSwing) {
  Level& l = loadWithHeroAt(1, Vec2(300, 114));
  Zombie& guard = addEnemy("guard", Vec2(360, 114));
  hero().punch();
  ASSERT_NEAR(hero().getCurrentDelayPunching(), 0.3f, 1e-5);

  float before = hero().getCurrentDelayPunching();
  float landedAt = -1, leftBefore = -1;
  for (int i = 0; i < 30; ++i) {
    before = hero().getCurrentDelayPunching();
    const std::size_t hits = log->of(EVENT_HIT).size();
    l.update(kFrame);
    if (log->of(EVENT_HIT).size() > hits && landedAt < 0) {
      landedAt = hero().getCurrentDelayPunching();
      leftBefore = before;
    }
  }
  EXPECT_EQ(log->of(EVENT_HIT).size(), 1u);
  EXPECT_LT(landedAt, 0.15f);
  EXPECT_GE(leftBefore, 0.15f);
  EXPECT_FLOAT_EQ(guard.getHP(), 89);
  EXPECT_EQ(l.getScore(), 50);
}

TEST_F(HeroTest, ComboWindowHoldsTheHeroUntilHeMoves) {
  loadWithHeroAt(1, Vec2(300, 114));
  hero().punch();
  frames(19);  // 0.3 s punch
  EXPECT_TRUE(hero().getBody()->isFreeze());
  EXPECT_NEAR(hero().getCurrentDelayToNextPunch(), 0.39f, 0.015f);
  frames(12);
  EXPECT_TRUE(hero().getBody()->isFreeze());
  frames(13);  // past 0.4 s standing still
  EXPECT_FALSE(hero().getBody()->isFreeze());

  hero().punch();
  frames(19);
  ASSERT_TRUE(hero().getBody()->isFreeze());
  hero().run(150, 0);
  frames(1);
  EXPECT_FALSE(hero().getBody()->isFreeze());
  EXPECT_EQ(hero().getCurrentDelayToNextPunch(), 0);
}

TEST_F(HeroTest, JumpFollowsItsArc) {
  loadWithHeroAt(1, Vec2(300, 114));
  hero().jump();
  float peak = 0, peakAt = 0, t = 0;
  while (t < 2) {
    frames(1);
    t += kFrame;
    if (hero().getCurrentJumpHeight() > peak) {
      peak = hero().getCurrentJumpHeight();
      peakAt = t;
    }
    if (hero().getTargetJumpHeight() == Man::kNotJumping) break;
  }
  EXPECT_NEAR(peak, 130, 0.1);
  EXPECT_NEAR(peakAt, 0.523, 0.02);
  EXPECT_NEAR(t, 1.046, 0.02);
  EXPECT_EQ(hero().getCurrentJumpHeight(), 0);
}

TEST_F(HeroTest, DiveLandsWithItsCostAndNeverKills) {
  const struct {
    float hp, after;
  } cases[] = {{40, 30}, {11, 1}, {8, 1}};
  for (const auto& c : cases) {
    loadWithHeroAt(1, Vec2(300, 114));
    log->all.clear();
    hero().setHP(c.hp);
    hero().jump();
    frames(20);  // above half the jump height
    hero().punch();
    ASSERT_EQ(hero().getCurrentDelayPunching(), Man::kAerialAttack);
    frames(30);
    EXPECT_EQ(hero().getCurrentJumpHeight(), 0);
    EXPECT_EQ(hero().getCurrentDelayPunching(), 0);
    EXPECT_EQ(hero().getTargetJumpHeight(), Man::kNotJumping);
    EXPECT_GT(hero().getPosition().x, 300 + 450 * 0.2f);  // dived forwards
    EXPECT_FLOAT_EQ(hero().getHP(), c.after);
    EXPECT_EQ(log->of(EVENT_HERO_LANDED).size(), 1u);
  }
}

// The knock-back path ends at a lift of -10; the hero gets up on the ground, able to punch and be
// hit again.
TEST_F(HeroTest, KnockOutFollowsThePathThenGetsUp) {
  Level& l = loadWithHeroAt(1, Vec2(300, 114));
  hero().ko();
  frames(1);
  EXPECT_EQ(hero().getFallPositions()->size(), 4u);
  EXPECT_NEAR(hero().getPosition().x, 300 - 5, 1e-3);  // 300 units per second backwards
  frames(30);
  EXPECT_TRUE(hero().getFallPositions()->empty());
  EXPECT_FLOAT_EQ(hero().getPosition().x, 263);
  EXPECT_TRUE(hero().isKnockOut());
  frames(100);
  EXPECT_FALSE(hero().isKnockOut());
  EXPECT_FALSE(hero().getBody()->isFreeze());
  EXPECT_EQ(hero().getCurrentJumpHeight(), 0);

  hero().punch();
  EXPECT_GT(hero().getCurrentDelayPunching(), 0);
  frames(40);
  Zombie& guard = addEnemy("guard", Vec2(263, 114));
  guard.punch();
  frames(15);
  EXPECT_LT(hero().getHP(), 100);
  EXPECT_EQ(l.getScore(), 0);
}

// Knocked down against an edge of the play area, the hero still falls along his whole path (a
// fall pushed back by the bounds every frame would never end), then the bounds put him back.
TEST_F(HeroTest, KnockOutAtAnEdgeOfThePlayAreaStillEnds) {
  const struct {
    Vec2 at;
    bool facingLeft;
    float insideX;  // where the bounds put him once he lies
  } cases[] = {
      {{40, 114}, false, 40},    // on the screen's left edge, falling left
      {{760, 114}, true, 760},   // on the open checkpoint's stop, falling right
      {{50, 114}, false, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.x);
    loadWithHeroAt(1, c.at);
    hero().getBody()->setFlipX(c.facingLeft);
    hero().ko();
    int frame = 0;
    while (!hero().getFallPositions()->empty() && frame++ < 60) frames(1);
    EXPECT_TRUE(hero().getFallPositions()->empty());
    EXPECT_FLOAT_EQ(hero().getPosition().x, c.at.x + (c.facingLeft ? 37 : -37));
    frames(100);
    EXPECT_FALSE(hero().isKnockOut());
    EXPECT_FLOAT_EQ(hero().getPosition().x, c.insideX);
  }
}

TEST_F(HeroTest, DeadHeroStaysDown) {
  loadWithHeroAt(1, Vec2(300, 114));
  hero().setHP(0);
  hero().ko();
  frames(300);
  EXPECT_TRUE(hero().isDead());
  EXPECT_TRUE(hero().isKnockOut());
  EXPECT_FLOAT_EQ(hero().getCurrentDelayHurting(), 1.5f);
}

TEST_F(HeroTest, HurtHeroIsFrozenForHalfASecond) {
  loadWithHeroAt(1, Vec2(300, 114));
  hero().run(150, 0);
  hero().hurt();
  frames(29);  // the body moves in the first frame, before the hurt freezes it
  EXPECT_FLOAT_EQ(hero().getPosition().x, 302.5f);
  frames(2);
  EXPECT_FALSE(hero().getBody()->isFreeze());
  frames(1);
  EXPECT_GT(hero().getPosition().x, 302.5f);
}

}  // namespace
}  // namespace leveltest
