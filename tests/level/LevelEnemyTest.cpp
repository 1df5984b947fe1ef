// An enemy's frame: steering, sides, the three families' attacks, blocks and knock-outs.
#include <cmath>
#include <set>
#include <string>

#include "game/level/WaveTable.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class EnemyTest : public LevelTest {
 protected:
  // Level 7 has no enemies of its own; the hero stands still at (500, 114).
  void SetUp() override {
    LevelTest::SetUp();
    loadWithHeroAt(7, kHero);
  }
  static constexpr Vec2 kHero{500, 114};
};

const char* const kEnemyTypes[] = {
    "guard",       "coder",        "golfer",     "laser_nerd", "guard_big", "fist_cop", "pistol_cop", "runner",
    "baton_cop",   "biker",        "fist_fireman", "axe_fireman", "riot_cop", "forklift", "worker",    "gorilla",
    "fist_man",    "rifle_man",    "baseball_batter", "man_big", "mime",     "zombie",   "agent",      "ninja"};

TEST(EnemyTypes, AreTheOnesTheWavesUse) {
  std::set<std::string> inWaves;
  for (const auto& wave : WaveTable::all())
    for (const auto& entry : wave.entries) inWaves.insert(entry.type);
  EXPECT_EQ(inWaves, std::set<std::string>(std::begin(kEnemyTypes), std::end(kEnemyTypes)));
}

// Every type, standing right of the hero within its reach, attacks the way its family does.
TEST_F(EnemyTest, EveryTypeAttacksAsItsFamilyDoes) {
  for (const char* type : kEnemyTypes) {
    SCOPED_TRACE(type);
    loadWithHeroAt(7, kHero);
    log->all.clear();
    Zombie& z = addEnemy(type, kHero + Vec2(3, 0));
    giveState(z, "attack", 0.4f);
    const Vec2 start = z.getPosition();
    frames(30);

    if (z.isDriveType()) {
      // Never punches; drives left, hurting the hero through its range.
      EXPECT_EQ(z.getCurrentDelayPunching(), 0);
      EXPECT_EQ(z.getBody()->getVelocity(), Vec2(-150, 0));
      EXPECT_TRUE(z.getBody()->isFlipX());
      EXPECT_NEAR(z.getPosition().x, start.x - 150 * 29 * kFrame, 0.01);
      EXPECT_EQ(log->of(EVENT_HIT).size(), 1u);
      EXPECT_TRUE(level->getShots()->empty());
    } else if (z.isFireType()) {
      // Aims and shoots at once, then holds its fire; the shot hits the hero and is gone.
      auto added = log->of(EVENT_ADD_FACES), removed = log->of(EVENT_REMOVE_FACES);
      ASSERT_EQ(added.size(), 1u);
      ASSERT_EQ(removed.size(), 1u);
      EXPECT_EQ(added[0].object.get(), removed[0].object.get());
      EXPECT_TRUE(level->getShots()->empty());
      EXPECT_EQ(log->of(EVENT_HIT).size(), 1u);
      EXPECT_FLOAT_EQ(hero().getHP(), 100 - (15 - 5));
      EXPECT_FALSE(z.isAiming());
    } else {
      // Punches, lands one blow at mid-swing and rests.
      EXPECT_EQ(log->of(EVENT_HIT).size(), 1u);
      EXPECT_FLOAT_EQ(hero().getHP(), 100 - (z.getStrength() - 5));
      EXPECT_GT(z.getCurrentDelayAfterPunch(), 0);
      EXPECT_TRUE(level->getShots()->empty());
    }
  }
}

// Shooters facing left fire towards the left: lasers from their own position, bullets 30 ahead.
TEST_F(EnemyTest, ShotsByType) {
  const struct {
    const char* type;
    int kind;
    float muzzle;
  } cases[] = {{"laser_nerd", 4, 0}, {"pistol_cop", 1, 30}, {"rifle_man", 1, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    loadWithHeroAt(7, kHero);
    Zombie& z = addEnemy(c.type, kHero + Vec2(200, 0));
    z.getBody()->setFlipX(true);
    frames(1);
    ASSERT_EQ(level->getShots()->size(), 1u);
    TheShot& shot = *level->getShots()->at(0);
    EXPECT_EQ(shot.getType(), c.kind);
    EXPECT_TRUE(shot.getBody()->isFlipX());
    EXPECT_EQ(shot.getBody()->getVelocity(), Vec2(-300, 0));
    EXPECT_NEAR(shot.getPosition().x, 700 - c.muzzle - 300 * kFrame, 1e-3);  // and moved once
    EXPECT_EQ(shot.getPosition().y, 114);
  }
}

TEST_F(EnemyTest, ShooterFiresAtMostOncePerFiveSecondsOfAiming) {
  Zombie& z = addEnemy("pistol_cop", kHero + Vec2(200, 0));
  giveState(z, "attack", 0.4f);
  hero().setHP(1e6f);
  frames(60 * 10);
  // At 0 s, then after the 0.9 s shot and 5 s of aiming.
  EXPECT_EQ(log->of(EVENT_ADD_FACES).size(), 2u);
}

struct Steer {
  const char* type;
  Vec2 offset;  // from the hero
  Vec2 velocity;
};

// Velocities chosen in the enemy's first free frame.
TEST_F(EnemyTest, SteersTowardsItsSideOfTheHero) {
  const float v = 60;
  const float k = std::hypot(28.273f, 20.0f);
  const Steer cases[] = {
      {"guard", {150, -50}, {-v, 0}},                        // far: along the street only
      {"guard", {-150, 40}, {v, 0}},
      // near, just clear of its approach box: straight at the hero
      {"guard", {50, 41.5f}, {-v * 50 / std::hypot(50.f, 41.5f), -v * 41.5f / std::hypot(50.f, 41.5f)}},
      {"guard", {50, 30}, {-v, 0}},  // round the top of its approach box
      {"pistol_cop", {-50, -20}, {v * 28.273f / k, v * 20 / k}},  // shooters close in on a diagonal
      {"laser_nerd", {-400, 0}, {v, 0}},
  };
  for (const Steer& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
    loadWithHeroAt(7, kHero);
    Zombie& z = addEnemy(c.type, kHero + c.offset);
    frames(1);
    EXPECT_NEAR(z.getBody()->getVelocity().x, c.velocity.x, 1e-2);
    EXPECT_NEAR(z.getBody()->getVelocity().y, c.velocity.y, 1e-2);
  }
}

// An enemy 100 ahead and 10 across, facing the hero: the right-hand box (even places) is close
// enough to steer round, the left-hand one (odd places) is not.
TEST_F(EnemyTest, EvenPlacesTakeTheRightSideOddPlacesTheLeft) {
  Zombie& first = addEnemy("guard", kHero + Vec2(100, 10));
  Zombie& second = addEnemy("guard", kHero + Vec2(100, 10));
  addEnemy("guard", kHero + Vec2(-300, 0));
  for (Zombie* z : *level->getZombies()) z->getBody()->setFlipX(true);
  const Vec2 straight(-60 * 100 / std::hypot(100.f, 10.f), -60 * 10 / std::hypot(100.f, 10.f));

  auto velocityAfterAFrame = [&](Zombie& z) {
    z.setPosition(kHero + Vec2(100, 10));
    frames(1);
    return z.getBody()->getVelocity();
  };
  Vec2 a = velocityAfterAFrame(first);
  EXPECT_NEAR(a.x, -60, 1e-3);  // round the box's top: along the street
  EXPECT_NEAR(a.y, 0, 1e-3);
  Vec2 b = velocityAfterAFrame(second);
  EXPECT_NEAR(b.x, straight.x, 1e-2);
  EXPECT_NEAR(b.y, straight.y, 1e-2);

  // Taking an enemy out before them shifts both to the other side.
  level->getZombies()->eraseObject(&first);
  b = velocityAfterAFrame(second);
  EXPECT_NEAR(b.x, -60, 1e-3);
  EXPECT_NEAR(b.y, 0, 1e-3);
}

TEST_F(EnemyTest, StaysInTheWalkingBand) {
  Zombie& high = addEnemy("guard", Vec2(200, 180));
  Zombie& low = addEnemy("guard", Vec2(200, 40));
  frames(1);
  EXPECT_FLOAT_EQ(high.getPosition().y, 156);
  EXPECT_FLOAT_EQ(low.getPosition().y, 72);
}

TEST_F(EnemyTest, WaitsHiddenUntilCalled) {
  Zombie& z = addEnemy("guard", kHero + Vec2(3, 0), false);
  z.getBody()->setVisible(true);
  frames(60);
  EXPECT_FALSE(z.getBody()->isVisible());
  EXPECT_EQ(z.getPosition(), kHero + Vec2(3, 0));
  EXPECT_EQ(hero().getHP(), 100);
}

TEST_F(EnemyTest, BlockedEnemySlidesBackUntilItsDefenceRunsOut) {
  Zombie& z = addEnemy("riot_cop", kHero + Vec2(60, 0));
  giveState(z, "block", 0.2f);
  z.getBody()->setFlipX(true);
  z.setCurrentDelayDefending(0.2f);
  frames(1);
  EXPECT_EQ(z.getBody()->getVelocity(), Vec2(100, 0));
  EXPECT_EQ(z.getFace("char")->getState(), z.getFace("char")->getState("block"));
  frames(11);
  EXPECT_EQ(z.getBody()->getVelocity(), Vec2(100, 0));
  frames(2);
  EXPECT_LE(z.getCurrentDelayDefending(), 0);
  EXPECT_NE(z.getBody()->getVelocity(), Vec2(100, 0));
  EXPECT_NEAR(z.getPosition().x, 560 + 100 * 12 * kFrame, 2);
}

// Knocked out with no HP left: marked deleted once its fall is over, then gone from the level.
TEST_F(EnemyTest, KnockedOutEnemyDiesAfterItsFall) {
  Zombie& z = addEnemy("guard", kHero + Vec2(200, 0));
  engine::Ptr<Zombie> keep(&z);
  z.setHP(0);
  z.ko();
  int frame = 0;
  while (!z.getFallPositions()->empty() && frame < 100) {
    EXPECT_FALSE(z.isDeleted());
    frames(1);
    ++frame;
  }
  EXPECT_FLOAT_EQ(z.getPosition().x, 700 - 37);
  EXPECT_EQ(level->getZombies()->size(), 1u);
  frames(1);
  EXPECT_TRUE(z.isDeleted());
  EXPECT_TRUE(level->getZombies()->empty());
}

TEST_F(EnemyTest, KnockedOutEnemyGetsUp) {
  Zombie& z = addEnemy("guard", kHero + Vec2(200, 0));  // ko 0.5 s, get_up 0.3 s in the fixture
  z.ko();
  Face* face = z.getFace("char");
  bool gotUp = false;
  for (int i = 0; i < 200 && z.getCurrentDelayHurting() > 0; ++i) {
    frames(1);
    if (face->getState() == face->getState("get_up")) gotUp = true;
  }
  EXPECT_TRUE(gotUp);
  EXPECT_FALSE(z.isKnockOut());
  EXPECT_FALSE(z.isDeleted());
  // Back on the ground: no lift left from the fall, the shadow at full size.
  EXPECT_EQ(z.getCurrentJumpHeight(), 0);
  EXPECT_EQ(face->getOOVector(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(z.getFace("shadow")->getScaleX(), z.getBody()->getScaleX());
}

// A drive type crosses the screen, hurting the hero in every frame of overlap in which he can be
// hurt, and leaves the level past the screen's left edge.
TEST_F(EnemyTest, DriverCrossesHurtingTheHeroAndLeaves) {
  Zombie& z = addEnemy("biker", kHero + Vec2(150, 0));
  engine::Ptr<Zombie> keep(&z);
  frames(120);
  auto hits = log->of(EVENT_HIT);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hero().getHP(), 100 - 2 * (15 - 5));
  EXPECT_EQ(hits[0].reference, &hero());
  EXPECT_TRUE(hits[0].flag);  // it comes from the right
  EXPECT_TRUE(hits[1].flag);
  EXPECT_LT(z.getPosition().x, 400);
  EXPECT_TRUE(log->of(EVENT_ENEMY_REMOVED).empty());

  int frame = 0;
  while (!level->getZombies()->empty() && frame++ < 200) frames(1);
  auto removed = log->of(EVENT_ENEMY_REMOVED);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].object.get(), &z);
  EXPECT_LT(z.getPosition().x, 800 - kW - 50);
  EXPECT_GT(z.getPosition().x, 800 - kW - 50 - 3);
}

}  // namespace
}  // namespace leveltest
