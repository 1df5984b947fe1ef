/*
 * Checks enemies built from a type name: their statistics, families, timers, falls, shadows and
 * pictures. Creating one from the type alone gives it a body, attack area and shadow, while adding
 * a position gives a bare spawn description. Tests that need animation lengths must write the
 * type's file before initFaces reads it, which built does right after create. Punching, shooting
 * and hurting then set countdowns that the tests read back or overwrite to fake a moment in the
 * middle of an action.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectsFixture.h"
#include "engine/Ptr.h"
#include "engine/Sequence.h"
#include "game/objects/Zombie.h"
#include "game/visuals/Face.h"

using engine::Vec2;

class ZombieTest : public ObjectsFixture {
 protected:
  // Needs the type's animation file to be written already, since initFaces reads it here. The
  // returned pointer keeps the zombie alive for the test.
  engine::Ptr<Zombie> built(const std::string& type) {
    engine::Ptr<Zombie> zombie(Zombie::create(type));
    zombie->initFaces(type, catalogue);
    return zombie;
  }
};

TEST_F(ZombieTest, StatisticsByType) {
  struct Case {
    const char* type;
    float bodyWidth, rangeWidth, rangeHeight, attackableX, attackableY, HP, strength, vitality, runVelocity;
  };
  // Each group of types shares one row of values, and someone_new shows that an unknown name gets
  // the same values as guard. The heavy types' attack width is 80 / 1.9, about 42.1, and is
  // compared exactly, so a change in how it is computed or rounded can fail here.
  const Case cases[] = {
      {"pistol_cop", 80, 320, 0, 320, 5, 100, 12, 4, 60},
      {"laser_nerd", 80, 320, 0, 320, 5, 100, 12, 4, 60},
      {"rifle_man", 80, 320, 0, 320, 5, 100, 12, 4, 60},
      {"forklift", 128, 64, 1, 0, 0, 0, 15, 0, 100},
      {"biker", 128, 64, 1, 0, 0, 0, 15, 0, 100},
      {"gorilla", 80, static_cast<float>(80 / 1.9), 40, 8, 5, 100, 14, 8, 50},
      {"man_big", 80, static_cast<float>(80 / 1.9), 40, 8, 5, 100, 14, 8, 50},
      {"ninja", 80, 80, 40, 70, 5, 100, 12, 4, 60},
      {"baseball_batter", 80, 80, 40, 70, 5, 100, 12, 4, 60},
      {"runner", 80, 40, 40, 5, 5, 100, 12, 4, 90},
      {"agent", 80, 40, 40, 5, 5, 100, 12, 4, 90},
      {"guard", 80, 40, 40, 5, 5, 100, 12, 4, 60},
      {"riot_cop", 80, 40, 40, 5, 5, 100, 12, 4, 60},
      {"someone_new", 80, 40, 40, 5, 5, 100, 12, 4, 60},
      {"boss1", 128, 64, 50, 30, 5, 300, 15, 8, 60},
      {"boss2", 128, 64, 40, 5, 5, 300, 15, 8, 100},
      {"boss4", 128, 64, 40, 5, 5, 300, 15, 8, 100},
      {"boss5", 128, 64, 40, 5, 5, 500, 16, 9, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::Ptr<Zombie> z(Zombie::create(c.type));
    EXPECT_FLOAT_EQ(static_cast<RectBody*>(z->getBody())->getWidth(), c.bodyWidth);
    EXPECT_EQ(z->getRangeAttack()->getWidth(), c.rangeWidth);
    EXPECT_EQ(z->getRangeAttack()->getHeight(), c.rangeHeight);
    EXPECT_EQ(z->getRangeAttack()->getScale(), 1);
    EXPECT_EQ(z->getAttackableX(), c.attackableX);
    EXPECT_EQ(z->getAttackableY(), c.attackableY);
    EXPECT_EQ(z->getHP(), c.HP);
    EXPECT_EQ(z->getMaxHP(), c.HP);
    EXPECT_EQ(z->getStrength(), c.strength);
    EXPECT_EQ(z->getVitality(), c.vitality);
    EXPECT_EQ(z->getRunVelocity(), c.runVelocity);
    EXPECT_EQ(z->getFace("shadow")->getOpacity(), 150);
    // From here on the values do not depend on the type. A new zombie has no checkpoint yet (-1),
    // and its first hit will be a low one because the high flag starts out set.
    EXPECT_EQ(z->getCheckPoint(), -1);
    EXPECT_EQ(z->getJumpHeight(), 50);
    EXPECT_TRUE(z->isHurtUp());
    EXPECT_FALSE(z->isCalled());
  }
}

TEST_F(ZombieTest, FamiliesAndPhaseRecords) {
  struct Case {
    const char* type;
    bool fire, drive, block, boss;
    int record;  // which of boss2State .. boss5State is set, 0 for none
  };
  const Case cases[] = {
      {"laser_nerd", true, false, false, false, 0}, {"biker", false, true, false, false, 0},
      {"riot_cop", false, false, true, false, 0},   {"man_big", false, false, true, false, 0},
      {"guard", false, false, false, false, 0},     {"boss1", false, false, false, true, 0},
      {"boss2", false, false, false, true, 2},      {"boss3", false, false, false, true, 3},
      {"boss4", false, false, false, true, 4},      {"boss5", false, false, false, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    engine::Ptr<Zombie> z(Zombie::create(c.type));
    EXPECT_EQ(z->isFireType(), c.fire);
    EXPECT_EQ(z->isDriveType(), c.drive);
    EXPECT_EQ(z->isBlockType(), c.block);
    EXPECT_EQ(z->isBossType(), c.boss);
    // Comparing "is set" with the expected number checks both directions: a boss has its own
    // record and none of the other three, and boss1 and ordinary types have none.
    EXPECT_EQ(z->getBoss2State() != nullptr, c.record == 2);
    EXPECT_EQ(z->getBoss3State() != nullptr, c.record == 3);
    EXPECT_EQ(z->getBoss4State() != nullptr, c.record == 4);
    EXPECT_EQ(z->getBoss5State() != nullptr, c.record == 5);
  }
}

TEST_F(ZombieTest, SpawnDescriptionHasNoBodyOrFaces) {
  // The given position is kept as data in getPos. It does not move the zombie, whose getPosition
  // stays at the origin even after an update.
  engine::Ptr<Zombie> z(Zombie::create("guard", Vec2(300, 80)));
  EXPECT_EQ(z->getType(), "guard");
  EXPECT_EQ(z->getPos(), Vec2(300, 80));
  EXPECT_EQ(z->getBody(), nullptr);
  EXPECT_EQ(z->getRangeAttack(), nullptr);
  EXPECT_TRUE(z->getFaces().empty());
  // Update has to cope with the missing body and faces.
  z->update(1.0f / 60);
  EXPECT_EQ(z->getPosition(), Vec2(0, 0));
}

TEST_F(ZombieTest, AimAnswersOnceEveryFiveSeconds) {
  engine::Ptr<Zombie> z(Zombie::create("pistol_cop"));
  std::vector<int> yes;
  // 660 frames are 11 seconds, enough for a yes at frame 0, near 301 and near 602. The tolerance
  // of one frame absorbs rounding from adding 1/60 again and again.
  for (int frame = 0; frame < 660; ++frame) {
    if (z->aim(1.0f / 60)) yes.push_back(frame);
  }
  ASSERT_EQ(yes.size(), 3u);
  EXPECT_EQ(yes[0], 0);
  EXPECT_NEAR(yes[1] - yes[0], 301, 1);
  EXPECT_NEAR(yes[2] - yes[1], 301, 1);
}

TEST_F(ZombieTest, PunchTakesTheAttackLengthAndShootersHoldLonger) {
  // Six frames of a tenth make each attack 0.6 s long.
  writeAnimations("pistol_cop", {tenth("pistol_cop_idle", 1), tenth("pistol_cop_attack", 6)});
  writeAnimations("guard", {tenth("guard_idle", 1), tenth("guard_attack", 6)});
  auto shooter = built("pistol_cop");
  shooter->punch();
  // The shooter holds for 0.5 s beyond its 0.6 s attack, but the half time is still half of the
  // attack itself, 0.3 s, not half of 1.1.
  EXPECT_NEAR(shooter->getCurrentDelayPunching(), 1.1f, 1e-5);
  EXPECT_NEAR(shooter->getHalfPunchingTime(), 0.3f, 1e-5);

  auto guard = built("guard");
  guard->punch();
  EXPECT_NEAR(guard->getCurrentDelayPunching(), 0.6f, 1e-5);
  EXPECT_NEAR(guard->getHalfPunchingTime(), 0.3f, 1e-5);
  // Any time left means a punch is still running. The values 0.2 and 0 are ones a fresh punch
  // would replace with 0.6 and 0.3, so a restart would show.
  guard->setCurrentDelayPunching(0.2f);
  guard->setHalfPunchingTime(0);
  guard->punch();  // a punch does not restart a running one
  EXPECT_EQ(guard->getCurrentDelayPunching(), 0.2f);
  EXPECT_EQ(guard->getHalfPunchingTime(), 0);
}

TEST_F(ZombieTest, FireAndShootTakeTheShootLength) {
  writeAnimations("rifle_man", {tenth("rifle_man_shoot", 4)});
  auto z = built("rifle_man");
  // Fire runs on the punching timer but takes its length from the shoot animation, four frames or
  // 0.4 s, without the half second a shooter's punch adds.
  z->fire();
  EXPECT_NEAR(z->getCurrentDelayPunching(), 0.4f, 1e-5);
  EXPECT_NEAR(z->getHalfPunchingTime(), 0.2f, 1e-5);
  // Shoot has a timer of its own, so the punch timer still running from fire does not block it.
  z->shoot();
  EXPECT_NEAR(z->getCurrentDelayShooting(), 0.4f, 1e-5);
  z->setCurrentDelayShooting(0.1f);
  // With 0.1 s left the second shot is ignored; a restart would put the timer back to 0.4.
  z->shoot();
  EXPECT_EQ(z->getCurrentDelayShooting(), 0.1f);
}

TEST_F(ZombieTest, HurtAlternatesHighAndLow) {
  engine::Ptr<Zombie> z(Zombie::create("guard"));
  // Both punch timers are set running so that the zeros below prove that a hit breaks off the
  // attack and the pause after it.
  z->setCurrentDelayPunching(0.3f);
  z->setCurrentDelayAfterPunch(0.2f);
  z->hurt();
  // The flag starts true and flips with each hit, so the first hit clears it and the second sets
  // it again.
  EXPECT_FALSE(z->isHurtUp());
  EXPECT_EQ(z->getCurrentDelayHurting(), 0.5f);
  EXPECT_EQ(z->getCurrentDelayPunching(), 0);
  EXPECT_EQ(z->getCurrentDelayAfterPunch(), 0);
  z->hurt();
  EXPECT_TRUE(z->isHurtUp());
}

TEST_F(ZombieTest, KnockOutFallsAwayAndGetsUpBeforeTheEnd) {
  writeAnimations("guard", {tenth("guard_idle", 1), tenth("guard_get_up", 4)});
  auto z = built("guard");
  // The fall is worked out from the position at the moment of ko, so the position has to be set
  // first.
  z->setPosition(Vec2(200, 100));
  z->setCurrentDelayAfterPunch(0.3f);
  z->ko();
  RefVector<ThePoint>* fall = z->getFallPositions();
  ASSERT_EQ(fall->size(), 4u);
  // The x values are counted from the zombie's own 200, 20 away at the first point and 37 at the
  // last. The y values, 20 down to -10, do not include its y of 100.
  EXPECT_EQ(fall->front()->getX(), 180);
  EXPECT_EQ(fall->front()->getY(), 20);
  EXPECT_EQ(fall->back()->getX(), 163);
  EXPECT_EQ(fall->back()->getY(), -10);
  EXPECT_TRUE(z->isKnockOut());
  EXPECT_EQ(z->getCurrentDelayHurting(), 1.5f);
  EXPECT_EQ(z->getCurrentDelayAfterPunch(), 0);
  // Getting up starts early enough to finish with the hurting time: 1.5 s less the 0.4 s get_up
  // animation leaves 1.1 s.
  EXPECT_NEAR(z->getCurrentDelayGetUp(), 1.1f, 1e-5);
  // Being knocked out is not being dead; that depends on HP, which ko left above zero.
  EXPECT_FALSE(z->isDead());
  z->setHP(0);
  EXPECT_TRUE(z->isDead());
}

TEST_F(ZombieTest, FourthBossSinksRisesAndFlashes) {
  addFrames("boss4_spawn%d.png", 5);
  writeAnimations("boss4", {tenth("boss4_idle", 1), tenth("boss4_spawn_down", 3), tenth("boss4_spawn_up", 5)});
  auto boss = built("boss4");
  Face* face = boss->getFace("char");
  struct Case {
    const char* state;
    float length;
  };
  // The file has no boss4_thrush animation, yet the face must offer a thrush state. The other two
  // last as long as their frames: three make 0.3 s and five make 0.5 s.
  for (const Case& c : {Case{"thrush", 0.8f}, Case{"spawn_down", 0.3f}, Case{"spawn_up", 0.5f}}) {
    auto* sequence = dynamic_cast<engine::Sequence*>(face->getState(c.state));
    // Stops the test on a missing state or one of another kind, since the next line would use a
    // null pointer.
    ASSERT_NE(sequence, nullptr) << c.state;
    EXPECT_NEAR(sequence->getDuration(), c.length, 1e-5) << c.state;
  }
  // Looking states up must not switch to them.
  EXPECT_EQ(face->getState(), face->getState("idle"));
}

TEST_F(ZombieTest, ShadowUsesTheEnemyJumpHeight) {
  engine::Ptr<Zombie> z(Zombie::create("guard"));
  // The lift equals the zombie's jump height of 50, so this is the top of the jump, where the
  // shadow is smallest.
  z->setCurrentJumpHeight(50);
  z->updateShadow();
  EXPECT_FLOAT_EQ(z->getFace("shadow")->getScale(), 0.6f);

  // No jump height to measure against: ground size, never a scale that is not a number.
  z->setJumpHeight(0);
  // Both lifts matter: dividing by a jump height of zero would give not-a-number for 0 and
  // infinity for 20.
  for (float lift : {0.0f, 20.0f}) {
    z->setCurrentJumpHeight(lift);
    z->updateShadow();
    EXPECT_FLOAT_EQ(z->getFace("shadow")->getScale(), 2) << lift;
  }
}

TEST_F(ZombieTest, FacesComeFromTheTypesOwnFileInStateIdle) {
  writeAnimations("ninja", {tenth("ninja_idle", 2), tenth("ninja_run", 2)});
  engine::Ptr<Zombie> z(Zombie::create("ninja"));
  // The key passed in is overruled by the type. No player file is written here, so the states can
  // only come from the ninja file, named without their "ninja_" prefix.
  z->initFaces("player", catalogue);
  EXPECT_EQ(z->getKey(), "ninja");
  EXPECT_EQ(z->getListStates(), (std::vector<std::string>{"idle", "run"}));
  Face* face = z->getFace("char");
  EXPECT_EQ(face->getState(), face->getState("idle"));
}
