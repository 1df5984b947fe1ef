// The first boss run through the level's frame step: its whole cycle, the switch from chase to
// punches, the chase zone, the slide away from the hero's half, and its fall at HP 0.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFight.h"

using bossfight::BossFight;
using bossfight::bodyOf;
using bossfight::kFrame;
using engine::Vec2;

namespace {

enum { kChase, kPunch, kPause, kSlide, kWait, kDescend, kClimb, kShoot, kRest };

// One frame of the fight as the test saw it after the frame step.
struct Snap {
  int action;
  int numPunch;
  float punching;
  Vec2 at;
  Vec2 velocity;
  int heroHits;
  int shots;
};

// The phases in the order they were entered (consecutive repeats folded).
std::vector<int> phaseOrder(const std::vector<Snap>& snaps) {
  std::vector<int> order;
  for (const Snap& s : snaps)
    if (order.empty() || order.back() != s.action) order.push_back(s.action);
  return order;
}

int framesIn(const std::vector<Snap>& snaps, int action) {
  int n = 0;
  for (const Snap& s : snaps) n += s.action == action;
  return n;
}

int firstFrameOf(const std::vector<Snap>& snaps, int action) {
  for (std::size_t i = 0; i < snaps.size(); ++i)
    if (snaps[i].action == action) return static_cast<int>(i);
  return -1;
}

TEST(FirstBossTest, RunsItsWholeCycleAndStartsAgain) {
  BossFight fight(1);
  Zombie& boss = fight.boss();
  fight.placeHero(Vec2(200, 114));  // in the left half of the display
  std::vector<Snap> snaps;
  fight.afterFrame = [&] {
    fight.keepHeroStanding();
    fight.placeHero(Vec2(200, 114));
    snaps.push_back({boss.getBossAction(), boss.getNumPunch(), boss.getCurrentDelayPunching(),
                     fight.bossAt(), bodyOf(boss).getVelocity(), fight.events().hitsOn(fight.hero()),
                     fight.events().count(EVENT_ADD_FACES)});
  };
  // Through one rest and back to the chase.
  bool rested = false;
  ASSERT_GT(fight.stepUntil([&] {
    rested = rested || boss.getBossAction() == kRest;
    return rested && boss.getBossAction() == kChase;
  }),
            0);

  const std::vector<int> order = phaseOrder(snaps);
  ASSERT_GE(order.size(), 10u);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 8),
            (std::vector<int>{kChase, kPunch, kPause, kSlide, kWait, kDescend, kClimb, kShoot}));
  EXPECT_EQ(order[order.size() - 3], kClimb);
  EXPECT_EQ(order[order.size() - 2], kRest);
  EXPECT_EQ(order.back(), kChase);
  for (std::size_t i = 6; i + 2 < order.size(); ++i)
    EXPECT_EQ(order[i], i % 2 == 0 ? kClimb : kShoot) << "climb and shoot alternate, at " << i;

  // Four punches, each one landing on the hero, and none after the series.
  int punches = 0;
  for (std::size_t i = 1; i < snaps.size(); ++i)
    punches += snaps[i].punching > snaps[i - 1].punching;
  EXPECT_EQ(punches, 4);
  const int pause = firstFrameOf(snaps, kPause);
  EXPECT_EQ(snaps[static_cast<std::size_t>(pause)].heroHits, 4);
  EXPECT_EQ(snaps[static_cast<std::size_t>(pause)].numPunch, 0);

  // 1.2 s pause, a slide right (away from the hero) to W - 45, 0.8 s wait there.
  EXPECT_NEAR(framesIn(snaps, kPause) * kFrame, 1.2f, 1.5f * kFrame);
  const Snap& sliding = snaps[static_cast<std::size_t>(firstFrameOf(snaps, kSlide))];
  EXPECT_EQ(sliding.velocity, Vec2(200, 0));
  const Snap& waiting = snaps[static_cast<std::size_t>(firstFrameOf(snaps, kWait))];
  EXPECT_FLOAT_EQ(waiting.at.x, bossfight::kDisplayWidth - 45);
  EXPECT_NEAR(framesIn(snaps, kWait) * kFrame, 0.8f, 1.5f * kFrame);

  // Down to the near edge of the street (body bottom on y 62), then up to the far edge (166).
  const float halfHeight = bodyOf(boss).getHeight() / 2;
  const int climbStart = firstFrameOf(snaps, kClimb);
  EXPECT_FLOAT_EQ(snaps[static_cast<std::size_t>(climbStart)].at.y, 62 + halfHeight);
  const Snap& resting = snaps[static_cast<std::size_t>(firstFrameOf(snaps, kRest))];
  EXPECT_NEAR(resting.at.y, 166 - halfHeight, 0.01f);
  EXPECT_NEAR(framesIn(snaps, kRest) * kFrame, 1.2f, 1.5f * kFrame);

  // The first bullet 0.08 s after reaching the near edge; one bullet per climbing step, each
  // higher up the street than the one before, 40 px in front of the boss, at 300 px/s.
  const int firstShot = firstFrameOf(snaps, kShoot);
  EXPECT_NEAR((firstShot - climbStart + 1) * kFrame, 0.08f, 1.5f * kFrame);
  const auto bullets = fight.events().of(EVENT_ADD_FACES);
  int climbs = 0;
  for (std::size_t i = 1; i < order.size(); ++i) climbs += order[i] == kShoot;
  EXPECT_EQ(static_cast<int>(bullets.size()), climbs);
  ASSERT_GE(bullets.size(), 3u);
  for (std::size_t i = 0; i < bullets.size(); ++i) {
    auto* shot = dynamic_cast<TheShot*>(bullets[i].object.get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getType(), 2);
    EXPECT_EQ(bullets[i].velocity, Vec2(-300, 0)) << "the boss faces the hero on its left";
    EXPECT_FLOAT_EQ(bullets[i].at.x, bossfight::kDisplayWidth - 45 - 40);
    if (i > 0) {
      EXPECT_GT(bullets[i].at.y, bullets[i - 1].at.y);
    }
  }
}

TEST(FirstBossTest, HeroWithinReachStartsThePunchSeriesOnTheSameFrame) {
  BossFight fight(1);
  Zombie& boss = fight.boss();
  fight.placeHero(Vec2(200, 114));
  fight.placeBoss(Vec2(220, 117));  // 20 ahead, 3 across: inside attackableX 30 and attackableY 5
  fight.step();
  EXPECT_EQ(boss.getBossAction(), kPunch);
  EXPECT_EQ(boss.getNumPunch(), 1);
  EXPECT_FLOAT_EQ(boss.getCurrentDelayPunching(), bossfight::kAttack);
  EXPECT_EQ(bodyOf(boss).getVelocity(), Vec2(0, 0));
}

TEST(FirstBossTest, PunchEndingExactlyOnZeroIsFollowedByItsPause) {
  BossFight fight(1);
  Zombie& boss = fight.boss();
  bossfight::giveStates(boss, {{"attack", 0.5f}});
  fight.placeHero(Vec2(200, 114));
  fight.placeBoss(Vec2(220, 117));
  // Quarter-second frames: the punch starts, reaches half time, then ends on exactly 0.
  for (int i = 0; i < 3; ++i) fight.level().update(0.25f);
  EXPECT_EQ(boss.getCurrentDelayPunching(), 0);
  EXPECT_EQ(fight.events().hitsOn(fight.hero()), 1);
  EXPECT_FLOAT_EQ(boss.getCurrentDelayAfterPunch(), 0.05f);
  fight.level().update(0.25f);
  EXPECT_EQ(boss.getNumPunch(), 1) << "the pause comes before the second punch";
  EXPECT_EQ(bossfight::runningState(boss, {"idle", "attack"}), "idle");
}

TEST(FirstBossTest, ClosesInAcrossTheStreetOnlyInsideTheChaseZone) {
  struct Case {
    const char* name;
    Vec2 hero;
    bool acrossToo;
  };
  // The zone is 5 hero widths (400) wide, centred on the hero; the boss stands at (450, 80).
  const Case cases[] = {{"far", {50, 150}, false}, {"near", {300, 150}, true}};
  for (const Case& c : cases) {
    BossFight fight(1);
    fight.placeHero(c.hero);
    fight.placeBoss(Vec2(450, 80));
    fight.step();
    const Vec2 v = bodyOf(fight.boss()).getVelocity();
    EXPECT_LT(v.x, 0) << c.name;
    if (c.acrossToo) {
      EXPECT_GT(v.y, 0) << c.name;
    } else {
      EXPECT_EQ(v.y, 0) << c.name;
    }
    if (c.acrossToo) {
      EXPECT_NEAR(std::hypot(v.x, v.y), fight.boss().getRunVelocity(), 0.01f) << c.name;
    }
  }
}

TEST(FirstBossTest, SlidesLeftWhenTheHeroIsInTheRightHalf) {
  BossFight fight(1);
  Zombie& boss = fight.boss();
  fight.placeHero(Vec2(400, 114));
  fight.placeBoss(Vec2(300, 114));
  boss.setBossAction(kPause);
  boss.setCurrentDelayAfterCombo(kFrame / 2);
  fight.step();
  EXPECT_EQ(boss.getBossAction(), kSlide);
  EXPECT_EQ(bodyOf(boss).getVelocity(), Vec2(-200, 0));
  ASSERT_GT(fight.stepUntil([&] { return boss.getBossAction() == kWait; }, 120), 0);
  EXPECT_FLOAT_EQ(fight.bossAt().x, 45);
}

TEST(FirstBossTest, BeatenBossNeitherMovesTurnsNorShoots) {
  for (int action : {kChase, kPunch, kSlide, kDescend, kClimb, kShoot}) {
    BossFight fight(1);
    Zombie& boss = fight.boss();
    fight.placeHero(Vec2(300, 114));  // right of the boss, which faces left
    fight.placeBoss(Vec2(200, 114));
    boss.setBossAction(action);
    boss.setHP(0);
    fight.step(30);
    EXPECT_EQ(fight.bossAt(), Vec2(200, 114)) << "action " << action;
    EXPECT_TRUE(bodyOf(boss).isFlipX()) << "action " << action;
    EXPECT_EQ(fight.events().count(EVENT_ADD_FACES), 0) << "action " << action;
    EXPECT_EQ(fight.events().hitsOn(fight.hero()), 0) << "action " << action;
    EXPECT_EQ(bossfight::runningState(boss, {"die", "idle", "attack", "shoot", "jump", "run"}), "die");
  }
}

}  // namespace
