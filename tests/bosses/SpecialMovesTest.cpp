// The special moves of the second to fifth bosses, run through the level's frame step: the spin,
// the dash and the block, the dive with its strikes from below, and the volley.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/level/Boss2State.h"
#include "game/level/Boss3State.h"
#include "game/level/Boss4State.h"
#include "game/level/Boss5State.h"
#include "BossFight.h"

using bossfight::BossFight;
using bossfight::bodyOf;
using bossfight::kFrame;
using engine::Vec2;

namespace {

// Puts the record in `step` the way the cycle enters it, timer armed.
template <class State>
void enterStep(State& state, int step) {
  state.setStep(step - 1);
  state.nextStep();
}

// A hero's blow of kind 1 that covers the boss.
void punchBoss(BossFight& fight) {
  auto range = engine::Ptr<RectBody>(RectBody::create(200, 100));
  range->setPosition(fight.bossAt());
  fight.level().registerDamage(range.get(), &fight.hero(), 1);
}

TEST(Boss2Test, SpinHurtsAStillHeroEveryFrameAndEndsWithItsBackTurned) {
  BossFight fight(2);
  Zombie& boss = fight.boss();
  Boss2State& state = *boss.getBoss2State();
  const Vec2 bossAt(300, 115);
  fight.placeBoss(bossAt);
  fight.placeHero(bossAt - Vec2(50, 0));  // on the boss's left, close along the street
  enterStep(state, 2);

  int spinFrames = 0;
  bool alwaysHit = true;
  fight.afterFrame = [&] {
    if (state.getStep() == 2) {
      ++spinFrames;
      alwaysHit = alwaysHit && fight.events().hitsOn(fight.hero()) == spinFrames;
      EXPECT_EQ(bossfight::runningState(boss, {"spin", "idle"}), "spin");
    }
    fight.keepHeroStanding();
  };
  const int frames = fight.stepUntil([&] { return state.getStep() == 3; }, 700);
  EXPECT_NEAR(frames * kFrame, 9.0f, 1.5f * kFrame);
  EXPECT_TRUE(alwaysHit) << "one hit in every frame of the spin";
  EXPECT_EQ(fight.events().hitsOn(fight.hero()), frames);
  EXPECT_NEAR(fight.bossAt().x, bossAt.x, 0.001f) << "a still hero close by: no move along the street";
  EXPECT_FALSE(bodyOf(boss).isFlipX()) << "its back to the hero on its left";

  // It keeps its back turned through the four-second rest, and faces him at the next punch.
  fight.afterFrame = [&] {
    fight.keepHeroStanding();
    if (state.getStep() == 3) {
      EXPECT_FALSE(bodyOf(boss).isFlipX());
    }
  };
  const int rest = fight.stepUntil([&] { return state.getStep() == 0; }, 400);
  EXPECT_NEAR(rest * kFrame, 4.0f, 1.5f * kFrame);
  fight.placeHero(fight.bossAt() - Vec2(60, 0));
  ASSERT_GT(fight.stepUntil([&] { return state.getCurrentPunchTimes() == 1; }, 60), 0);
  EXPECT_TRUE(bodyOf(boss).isFlipX());
}

TEST(Boss2Test, SpinFollowsAMovingHeroAcrossTheStreetAtHalfSpeed) {
  BossFight fight(2);
  Zombie& boss = fight.boss();
  enterStep(*boss.getBoss2State(), 2);
  fight.placeBoss(Vec2(300, 100));
  fight.placeHero(Vec2(150, 100));
  fight.afterFrame = [&] { bodyOf(fight.hero()).setVelocity(Vec2(0, 50)); };
  fight.step(2);
  const Vec2 v = bodyOf(boss).getVelocity();
  EXPECT_LT(v.x, 0);
  EXPECT_GT(v.y, 0);
  EXPECT_NEAR(std::hypot(v.x, v.y), boss.getRunVelocity() / 2, 0.01f);
}

TEST(SpinTest, SpinBoxStandsOnTheBossRowAndReachesHalfItsWidthToEachSide) {
  // Fixture bodies: the hero 80 x 20, bosses at scale 2. The second boss's spin box is
  // 146 x 36, the fifth's 164 x 82, each standing on the boss's row (from its y up).
  struct Case {
    const char* name;
    int chapter;
    Vec2 heroFromBoss;
    bool hit;
  };
  const Case cases[] = {
      {"boss2 on the spot", 2, {0, 0}, true},
      {"boss2 side, just inside", 2, {73 + 40 - 3, 0}, true},
      {"boss2 side, just outside", 2, {-(73 + 40 + 3), 0}, false},
      {"boss2 nearer, just touching", 2, {0, -10 + 3}, true},
      {"boss2 nearer, below its row", 2, {0, -10 - 3}, false},
      {"boss2 farther, just inside", 2, {0, 36 + 10 - 3}, true},
      {"boss2 farther, beyond the box", 2, {0, 36 + 10 + 3}, false},
      {"boss5 side, just inside", 5, {82 + 40 - 3, 0}, true},
      {"boss5 side, just outside", 5, {-(82 + 40 + 3), 0}, false},
      {"boss5 nearer, below its row", 5, {0, -10 - 3}, false},
      {"boss5 farther, just inside", 5, {0, 50}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossFight fight(c.chapter);
    Zombie& boss = fight.boss();
    const Vec2 bossAt(240, 100);
    fight.placeBoss(bossAt);
    fight.placeHero(bossAt + c.heroFromBoss);
    if (c.chapter == 2) {
      enterStep(*boss.getBoss2State(), 2);
    } else {
      enterStep(*boss.getBoss5State(), 2);
    }
    fight.step();
    EXPECT_EQ(fight.events().hitsOn(fight.hero()), c.hit ? 1 : 0);
  }
}

TEST(Boss3Test, DashStopsAfter240PixelsOrAtTheScreenEdge) {
  struct Case {
    const char* name;
    float bossX;
    float heroX;
    bool toEdge;
  };
  // The boss body is 128 wide: from x 316 its right edge is 100 px from the display's edge.
  const Case cases[] = {{"open street", 100, 300, false}, {"edge ahead", 316, 440, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossFight fight(3);
    Zombie& boss = fight.boss();
    Boss3State& state = *boss.getBoss3State();
    fight.placeBoss(Vec2(c.bossX, 115));
    fight.placeHero(Vec2(c.heroX, 115));
    fight.afterFrame = [&] { fight.keepHeroStanding(); };
    enterStep(state, 2);

    ASSERT_GT(fight.stepUntil([&] { return state.getStep() == 3; }, 300), 0);
    EXPECT_FALSE(bodyOf(boss).isFlipX()) << "it dashed toward the hero on its right";
    fight.step(5);  // the rest stops it
    EXPECT_EQ(bodyOf(boss).getVelocity(), Vec2(0, 0));
    const float moved = fight.bossAt().x - c.bossX;
    const float frameStep = 2 * boss.getRunVelocity() * kFrame;
    if (c.toEdge) {
      const float rightEdge = fight.bossAt().x + bodyOf(boss).getWidth() / 2;
      EXPECT_GE(rightEdge, bossfight::kDisplayWidth);
      EXPECT_LE(rightEdge, bossfight::kDisplayWidth + 2 * frameStep);
    } else {
      EXPECT_GE(moved, 240);
      EXPECT_LE(moved, 240 + 2 * frameStep);
      EXPECT_GE(fight.events().hitsOn(fight.hero()), 1) << "the dash runs through the hero";
    }
  }
}

TEST(Boss3Test, BlockShieldsTheBossForTwoSeconds) {
  BossFight fight(3);
  Zombie& boss = fight.boss();
  Boss3State& state = *boss.getBoss3State();
  fight.placeBoss(Vec2(300, 115));
  fight.placeHero(Vec2(200, 115));
  bodyOf(boss).setFlipX(false);
  enterStep(state, 4);
  const float hp = boss.getHP();

  fight.step();
  EXPECT_EQ(bossfight::runningState(boss, {"block", "idle"}), "block");
  EXPECT_TRUE(bodyOf(boss).isFlipX()) << "it turns to the hero while it blocks";
  const float ap = fight.hero().getAP();
  punchBoss(fight);
  EXPECT_EQ(boss.getHP(), hp);
  EXPECT_EQ(fight.events().hitsOn(boss), 0);
  EXPECT_GT(fight.hero().getAP(), ap) << "a shielded blow still fills the frenzy meter";

  const int frames = fight.stepUntil([&] { return state.getStep() == 0; }, 300);
  EXPECT_NEAR((frames + 1) * kFrame, 2.0f, 1.5f * kFrame);
  punchBoss(fight);
  EXPECT_LT(boss.getHP(), hp);
  EXPECT_EQ(fight.events().hitsOn(boss), 1);
}

TEST(Boss4Test, DiveStrikesFromBelowEveryThreeSecondsAndReturnsAfterFifteen) {
  BossFight fight(4);
  Zombie& boss = fight.boss();
  Boss4State& state = *boss.getBoss4State();
  fight.placeBoss(Vec2(300, 115));
  fight.placeHero(Vec2(150, 100));
  enterStep(state, 2);
  const float hp = boss.getHP();

  // The hero moves to a new spot every 1.5 s, halfway between strikes.
  const Vec2 spots[] = {{150, 100}, {320, 90}, {240, 140}, {100, 80}, {380, 120}, {200, 110}};
  std::vector<float> strikeTimes;  // dive time of each jump to the hero
  std::vector<float> hitTimes;
  float risingAt = -1;
  int frame = 0;
  Vec2 last = fight.bossAt();
  bool shieldHeld = true;
  fight.afterFrame = [&] {
    ++frame;
    if (state.getStep() != 2) return;
    const float t = state.getCurrentDiveDelay();
    if (fight.bossAt() != last) {
      EXPECT_EQ(fight.bossAt(), fight.heroAt()) << "a strike starts right below the hero";
      strikeTimes.push_back(t);
    }
    last = fight.bossAt();
    if (fight.events().hitsOn(fight.hero()) > static_cast<int>(hitTimes.size())) hitTimes.push_back(t);
    if (risingAt < 0 && bossfight::runningState(boss, {"spawn_up"}) == "spawn_up") risingAt = t;
    punchBoss(fight);
    shieldHeld = shieldHeld && boss.getHP() == hp;
    fight.keepHeroStanding();
    fight.placeHero(spots[(frame / 90) % 6]);
  };

  const int frames = fight.stepUntil([&] { return state.getStep() == 0; }, 1000);
  EXPECT_NEAR(frames * kFrame, 15.0f, 1.5f * kFrame);
  EXPECT_TRUE(shieldHeld) << "no blow hurts the boss underground";
  EXPECT_EQ(fight.events().hitsOn(boss), 0);
  ASSERT_EQ(strikeTimes.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(strikeTimes[i], 3.0f * (i + 1), 2.5f * kFrame) << "strike " << i;
  // Each strike lands half its animation after it starts; the last one is cut short by the rise.
  ASSERT_GE(hitTimes.size(), 3u);
  for (std::size_t i = 0; i < hitTimes.size(); ++i)
    EXPECT_NEAR(hitTimes[i], strikeTimes[i] + bossfight::kThrush / 2, 1.5f * kFrame) << "hit " << i;
  EXPECT_NEAR(risingAt, 15 - bossfight::kSpawnUp, 2.5f * kFrame);
  EXPECT_TRUE(boss.getFace("shadow")->isVisible());
}

TEST(Boss4Test, StaysPutAndShadowlessBetweenStrikes) {
  BossFight fight(4);
  Zombie& boss = fight.boss();
  Boss4State& state = *boss.getBoss4State();
  fight.placeBoss(Vec2(300, 115));
  fight.placeHero(Vec2(150, 100));
  enterStep(state, 2);
  fight.step();
  EXPECT_EQ(bossfight::runningState(boss, {"spawn_down", "idle"}), "spawn_down");
  // Sunk after its "spawn_down" animation; not moving for the first three seconds.
  fight.afterFrame = [&] { fight.placeHero(fight.heroAt() + Vec2(0.5f, 0)); };
  fight.stepUntil([&] { return state.getCurrentDiveDelay() > 2.9f; });
  EXPECT_EQ(fight.bossAt(), Vec2(300, 115));
  EXPECT_EQ(bodyOf(boss).getVelocity(), Vec2(0, 0));
  EXPECT_FALSE(boss.getFace("shadow")->isVisible());
}

TEST(Boss5Test, VolleyIsThreeBulletsFromEightyFivePixelsInFront) {
  BossFight fight(5);
  Zombie& boss = fight.boss();
  Boss5State& state = *boss.getBoss5State();
  fight.placeBoss(Vec2(300, 115));
  fight.placeHero(Vec2(150, 115));
  enterStep(state, 4);
  // After the first bullet the hero runs round to the boss's right: the volley keeps its aim.
  fight.afterFrame = [&] {
    fight.keepHeroStanding();
    if (fight.events().count(EVENT_ADD_FACES) > 0) fight.placeHero(Vec2(420, 115));
  };
  const int frames = fight.stepUntil([&] { return state.getStep() == 5; }, 300);
  ASSERT_GT(frames, 0);
  const auto bullets = fight.events().of(EVENT_ADD_FACES);
  ASSERT_EQ(bullets.size(), 3u);
  for (const auto& bullet : bullets) {
    auto* shot = dynamic_cast<TheShot*>(bullet.object.get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getType(), 3);
    EXPECT_EQ(bullet.at, Vec2(300 - 85, 115));
    EXPECT_EQ(bullet.velocity, Vec2(-300, 0));
  }
  // Three "shoot" animations with 0.5 s between them.
  EXPECT_NEAR(frames * kFrame, 3 * bossfight::kShoot + 2 * 0.5f, 8 * kFrame);

  fight.step(200);
  EXPECT_EQ(fight.events().count(EVENT_ADD_FACES), 3) << "none during the rest";
}

}  // namespace
