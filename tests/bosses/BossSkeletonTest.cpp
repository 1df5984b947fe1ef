// What the second to fifth bosses share: the three-punch series and the rest after it, the
// approach along the street, and the fall at HP 0.
#include <gtest/gtest.h>

#include <cmath>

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

int stepOf(Zombie& boss) {
  if (boss.getBoss2State()) return boss.getBoss2State()->getStep();
  if (boss.getBoss3State()) return boss.getBoss3State()->getStep();
  if (boss.getBoss4State()) return boss.getBoss4State()->getStep();
  if (boss.getBoss5State()) return boss.getBoss5State()->getStep();
  return -1;
}

TEST(BossSkeletonTest, PunchSeriesIsThreePunchesThenARestOfTwoSeconds) {
  for (int chapter = 2; chapter <= 5; ++chapter) {
    SCOPED_TRACE(chapter);
    BossFight fight(chapter);
    Zombie& boss = fight.boss();
    ASSERT_EQ(boss.getType(), "boss" + std::to_string(chapter));
    const Vec2 bossAt = fight.bossAt();
    const Vec2 heroAt = bossAt - Vec2(60, 0);  // level with the boss and within its reach
    int punches = 0;
    float lastPunching = 0;
    std::vector<int> punchFrames;
    int frame = 0;
    fight.afterFrame = [&] {
      ++frame;
      fight.keepHeroStanding();
      fight.placeHero(heroAt);
      if (boss.getCurrentDelayPunching() > lastPunching) {
        ++punches;
        punchFrames.push_back(frame);
      }
      lastPunching = boss.getCurrentDelayPunching();
    };
    fight.placeHero(heroAt);

    ASSERT_GT(fight.stepUntil([&] { return stepOf(boss) == 1; }, 600), 0);
    EXPECT_EQ(punches, 3);
    EXPECT_EQ(fight.events().hitsOn(fight.hero()), 3);
    EXPECT_EQ(fight.bossAt(), bossAt) << "the boss stands while it punches";
    EXPECT_TRUE(bodyOf(boss).isFlipX()) << "it turned to the hero on its left";
    // Each punch lasts the attack animation, then 0.1 s of pause.
    ASSERT_EQ(punchFrames.size(), 3u);
    EXPECT_NEAR((punchFrames[1] - punchFrames[0]) * kFrame, bossfight::kAttack + 0.1f, 2.5f * kFrame);

    const int rest = fight.stepUntil([&] { return stepOf(boss) != 1; }, 600);
    EXPECT_NEAR(rest * kFrame, 2.0f, 1.5f * kFrame);
    EXPECT_EQ(punches, 3) << "no fourth punch without a new series";
    EXPECT_EQ(stepOf(boss), 2);
  }
}

TEST(BossSkeletonTest, PunchReachesHalfAFistInFront) {
  // A hero 100 px away is within punching range of every boss (half a boss and half a hero
  // wide, 104), but only the wider fists reach his body, which ends 60 px from the boss.
  struct Case {
    int chapter;
    bool lands;
  };
  const Case cases[] = {{2, true}, {3, false}, {4, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    BossFight fight(c.chapter);
    const Vec2 heroAt = fight.bossAt() - Vec2(100, 0);
    fight.placeHero(heroAt);
    fight.afterFrame = [&] {
      fight.keepHeroStanding();
      fight.placeHero(heroAt);
    };
    fight.step(1 + static_cast<int>(bossfight::kAttack / kFrame));
    EXPECT_EQ(fight.events().hitsOn(fight.hero()), c.lands ? 1 : 0);
  }
}

TEST(BossSkeletonTest, DistantBossClosesInAlongTheStreetOnly) {
  // Beyond 100 px along the street the boss walks along it only; nearer (and already in reach
  // along it) it closes the gap across the street only.
  struct Case {
    const char* name;
    float alongStreet;
    bool along;
    bool across;
  };
  const Case cases[] = {{"beyond 100", 150, true, false}, {"within 100", 90, false, true}};
  for (const Case& c : cases) {
    BossFight fight(2);
    fight.placeBoss(Vec2(300, 80));
    fight.placeHero(Vec2(300 - c.alongStreet, 130));
    fight.step();
    const Vec2 v = bodyOf(fight.boss()).getVelocity();
    EXPECT_EQ(v.x < -0.01f, c.along) << c.name << " " << v.x;
    EXPECT_EQ(v.y > 0.01f, c.across) << c.name << " " << v.y;
    EXPECT_NEAR(std::hypot(v.x, v.y), fight.boss().getRunVelocity(), 0.01f) << c.name;
  }
}

TEST(BossSkeletonTest, BeatenBossShowsItsFall) {
  for (int chapter = 2; chapter <= 5; ++chapter) {
    SCOPED_TRACE(chapter);
    BossFight fight(chapter);
    Zombie& boss = fight.boss();
    fight.placeHero(fight.bossAt() - Vec2(60, 0));
    fight.step(2);  // a first punch runs
    boss.setHP(0);
    bodyOf(boss).setVelocity(Vec2(30, 0));
    fight.step();
    const Vec2 after = fight.bossAt();
    fight.step(30);
    EXPECT_EQ(bossfight::runningState(boss, {"die", "idle", "attack", "run"}), "die");
    EXPECT_EQ(fight.events().hitsOn(fight.hero()), 0);
    if (chapter == 3) {
      // The third boss falls with the speed it had.
      EXPECT_EQ(bodyOf(boss).getVelocity(), Vec2(30, 0));
      EXPECT_GT(fight.bossAt().x, after.x);
    } else {
      EXPECT_EQ(fight.bossAt(), after);
    }
  }
}

}  // namespace
