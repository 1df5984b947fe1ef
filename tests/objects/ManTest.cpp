/*
 * Checks which actions a fighter accepts in each state and what they leave behind: punches and
 * their combo, jumps, running, being hurt and being knocked out. No time passes in these tests.
 * They write the delays, heights and flags that a running game would change over time, make one
 * call, and read the result. The punch delay carries most of the state: positive during a swing, 0
 * when free, and -1 during an aerial attack. The fixture writes an animation file first, because
 * the length of a punch comes from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ObjectsFixture.h"
#include "engine/Ptr.h"
#include "game/objects/Man.h"
#include "game/visuals/Face.h"

using engine::Vec2;

class ManTest : public ObjectsFixture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    // The file has to exist before initFaces below looks up the animations; without one every
    // punch would last 0 seconds.
    writeHeroFile();
    man = engine::Ptr<Man>(new Man());
    // Gives up the reference from new, leaving the fixture's handle as the only owner.
    man->release();
    man->initFaces("player", catalogue);
    // A new fighter is still entering and ignores punches, jumps and running, so this must be
    // cleared before a test can act.
    man->setAppear(false);
  }

  // A press as the level sees it: the last swing is over and the combo window is `window`.
  void pressAfterSwing(float window) {
    // The swing delay must be 0 or the press is ignored. The window then decides which attack
    // follows: above 0 the combo goes on, at 0 it starts again.
    man->setCurrentDelayPunching(0);
    man->setCurrentDelayToNextPunch(window);
    man->punch();
  }

  engine::Ptr<Man> man;
};

TEST_F(ManTest, BuiltWithBodyRangeShadowAndStatistics) {
  auto* body = static_cast<RectBody*>(man->getBody());
  EXPECT_FLOAT_EQ(body->getWidth(), 80);
  EXPECT_FLOAT_EQ(body->getHeight(), 20);
  EXPECT_FLOAT_EQ(man->getRangeAttack()->getWidth(), 40);
  EXPECT_FLOAT_EQ(man->getRangeAttack()->getHeight(), 40);
  EXPECT_EQ(man->getFace("shadow")->getOpacity(), 150);
  EXPECT_EQ(man->getHP(), 100);
  EXPECT_EQ(man->getMaxHP(), 100);
  EXPECT_EQ(man->getStrength(), 15);
  EXPECT_EQ(man->getVitality(), 5);
  EXPECT_EQ(man->getJumpHeight(), 130);
  // -1 means that no jump is under way.
  EXPECT_EQ(man->getTargetJumpHeight(), -1);
  // The fixture's own fighter has had this flag cleared, so the starting value is read from a new
  // one.
  EXPECT_TRUE(engine::Ptr<Man>(Man::create())->isAppear());

  Face* character = man->getFace("char");
  EXPECT_EQ(character->getState(), character->getState("idle"));
  EXPECT_NE(character->getState("frenzyon"), nullptr);
  EXPECT_NE(character->getState("frenzyoff"), nullptr);
}

TEST_F(ManTest, ComboRunsOneToFiveThenWraps) {
  const char* expected[] = {"attack_1", "attack_2", "attack_3", "attack_4", "attack_5", "attack_1"};
  for (int i = 0; i < 6; ++i) {
    pressAfterSwing(0.4f);
    SCOPED_TRACE(i);
    EXPECT_TRUE(man->isNewPunch());
    EXPECT_EQ(man->getPunchState(), expected[i]);
    EXPECT_EQ(man->getCurrentPunch(), i % 5 + 1);
    // On the third press i is 2, which gives attack_3 a length of (2 + 2) / 10 = 0.4 s and a half
    // time of 0.2 s. The sixth press wraps to attack_1 and 0.2 s.
    const float length = (i % 5 + 2) / 10.0f;  // attack_n lasts (n + 1) / 10 s
    EXPECT_NEAR(man->getCurrentDelayPunching(), length, 1e-5);
    EXPECT_NEAR(man->getHalfPunchingTime(), length / 2, 1e-5);
  }
}

TEST_F(ManTest, ClosedWindowStartsTheComboAgain) {
  pressAfterSwing(0.4f);
  pressAfterSwing(0.4f);
  ASSERT_EQ(man->getPunchState(), "attack_2");
  pressAfterSwing(0);
  EXPECT_EQ(man->getPunchState(), "attack_1");
  EXPECT_EQ(man->getCurrentPunch(), 1);
}

// Each frenzy attack lasts 0.1 s longer than the plain one of the same number, so the lengths also
// show that the frenzy animations are the ones measured.
TEST_F(ManTest, FrenzyUsesTheFrenzyCombo) {
  man->setTransformer(true);
  for (int i = 1; i <= 5; ++i) {
    pressAfterSwing(0.4f);
    EXPECT_EQ(man->getPunchState(), "frenzy_attack_" + std::to_string(i));
    EXPECT_NEAR(man->getCurrentDelayPunching(), (i + 2) / 10.0f, 1e-5);
  }
}

TEST_F(ManTest, PressesThatStartNothing) {
  struct Case {
    const char* what;
    void (*prepare)(Man&);
  };
  // The lambdas capture nothing and therefore convert to the plain function pointer in the table.
  // Death needs both the knock-out flag and no health left.
  const Case cases[] = {
      {"during a swing", [](Man& m) { m.setCurrentDelayPunching(0.1f); }},
      {"low in a jump", [](Man& m) { m.setCurrentJumpHeight(40); }},
      {"while hurt", [](Man& m) { m.setCurrentDelayHurting(0.2f); }},
      {"during an aerial attack", [](Man& m) { m.setCurrentDelayPunching(-1); }},
      {"while entering", [](Man& m) { m.setAppear(true); }},
      {"while leaving", [](Man& m) { m.setDisappear(true); }},
      {"when dead", [](Man& m) {
         m.setKnockOut(true);
         m.setHP(0);
       }},
  };
  for (const Case& c : cases) {
    // Each case starts with a new fighter, since a state left by one case would block the punch in
    // the next and hide its cause.
    engine::Ptr<Man> hero(Man::create());
    hero->initFaces("player", catalogue);
    hero->setAppear(false);
    c.prepare(*hero);
    // Two of the cases set a delay themselves, so the check is that the ignored press leaves it as
    // it was, not that it is 0.
    const float delay = hero->getCurrentDelayPunching();
    hero->punch();
    EXPECT_FALSE(hero->isNewPunch()) << c.what;
    EXPECT_EQ(hero->getPunchState(), "") << c.what;
    EXPECT_EQ(hero->getCurrentDelayPunching(), delay) << c.what;
  }
}

TEST_F(ManTest, HighPressStartsAnAerialAttack) {
  // A plain punch first brings the combo to 1, which makes the reset to 0 by the aerial attack
  // visible. Height 70 is enough for one, while 40 in the table above is not.
  pressAfterSwing(0.4f);
  man->setCurrentDelayPunching(0);
  man->setCurrentJumpHeight(70);
  man->punch();
  EXPECT_TRUE(man->isNewPunch());
  EXPECT_EQ(man->getPunchState(), "aerial_attack");
  EXPECT_EQ(man->getCurrentPunch(), 0);
  EXPECT_EQ(man->getCurrentDelayPunching(), -1);
}

TEST_F(ManTest, JumpStartsOnceAndNotWhileEnteringOrDead) {
  man->jump();
  EXPECT_EQ(man->getTargetJumpHeight(), 130);
  // With the jump height raised to 200, a second start would show as a new target; the target
  // staying at 130 proves that the call was ignored.
  man->setJumpHeight(200);
  man->setCurrentJumpHeight(50);
  man->jump();
  EXPECT_EQ(man->getTargetJumpHeight(), 130);

  engine::Ptr<Man> entering(Man::create());
  entering->jump();
  EXPECT_EQ(entering->getTargetJumpHeight(), -1);
  engine::Ptr<Man> dead(Man::create());
  dead->setAppear(false);
  dead->setKnockOut(true);
  dead->setHP(0);
  dead->jump();
  EXPECT_EQ(dead->getTargetJumpHeight(), -1);
}

TEST_F(ManTest, RunFollowsTheStickExceptInTheAirOrWhenDead) {
  // The angle is in radians, and a quarter turn points straight up. The cosine of a rounded pi / 2
  // is not exactly 0, hence the tolerance.
  man->run(150, 3.14159265f / 2);
  EXPECT_NEAR(man->getBody()->getVelocity().x, 0, 1e-4);
  EXPECT_NEAR(man->getBody()->getVelocity().y, 150, 1e-4);

  // In an aerial attack the call is ignored and the old velocity stays, whereas a dead fighter is
  // brought to a stop.
  man->setCurrentDelayPunching(-1);
  man->run(150, 0);
  EXPECT_NEAR(man->getBody()->getVelocity().y, 150, 1e-4);

  man->setCurrentDelayPunching(0);
  man->setKnockOut(true);
  man->setHP(0);
  man->run(150, 0);
  EXPECT_EQ(man->getBody()->getVelocity(), Vec2(0, 0));

  engine::Ptr<Man> entering(Man::create());
  // The velocity is set directly because run would be ignored; accepting the opposite direction
  // afterwards would turn it to about -150.
  entering->getBody()->setVelocity(Vec2(150, 0));
  entering->run(150, 3.14159265f);
  EXPECT_EQ(entering->getBody()->getVelocity(), Vec2(150, 0));
}

TEST_F(ManTest, HurtCutsThePunchAndBlocksTheNextHalfSecond) {
  pressAfterSwing(0);
  ASSERT_GT(man->getCurrentDelayPunching(), 0);
  man->hurt();
  EXPECT_EQ(man->getCurrentDelayPunching(), 0);
  EXPECT_EQ(man->getPunchState(), "");
  EXPECT_EQ(man->getCurrentDelayHurting(), 0.5f);
  man->punch();
  EXPECT_FALSE(man->isNewPunch());
  // Stands for the half second having passed, after which a punch is accepted again.
  man->setCurrentDelayHurting(0);
  man->punch();
  EXPECT_TRUE(man->isNewPunch());
}

TEST_F(ManTest, KnockOutFallsBackwards) {
  struct Case {
    bool facingLeft;
    float xs[4];
  };
  // A fighter at x = 100 facing left falls to the right through 120, 130, 135 and 137, and facing
  // right gives the mirror image.
  const Case cases[] = {{true, {120, 130, 135, 137}}, {false, {80, 70, 65, 63}}};
  // The y values are lifts and not places: they are the same for both directions and leave out the
  // body's own y of 90.
  const float lifts[] = {20, -10, 0, -10};
  for (const Case& c : cases) {
    engine::Ptr<Man> hero(Man::create());
    hero->setPosition(Vec2(100, 90));
    hero->getBody()->setFlipX(c.facingLeft);
    hero->setCurrentDelayPunching(0.3f);
    hero->setPunchState("attack_2");
    hero->ko();
    RefVector<ThePoint>* fall = hero->getFallPositions();
    ASSERT_EQ(fall->size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(fall->at(i)->getX(), c.xs[i]) << i;
      EXPECT_EQ(fall->at(i)->getY(), lifts[i]) << i;
    }
    EXPECT_TRUE(hero->isKnockOut());
    EXPECT_EQ(hero->getCurrentDelayHurting(), 1.5f);
    EXPECT_EQ(hero->getCurrentDelayPunching(), 0);
    EXPECT_EQ(hero->getPunchState(), "");
    // Health is still full here, so being knocked out alone does not count as dead.
    EXPECT_FALSE(hero->isDead());
    hero->setHP(0);
    EXPECT_TRUE(hero->isDead());
  }
}

// The scale falls in a straight line from 2 on the ground to 0.6 at the full jump height of 130,
// so half that height gives 1.3.
TEST_F(ManTest, ShadowShrinksWithTheLift) {
  Face* shadow = man->getFace("shadow");
  man->updateShadow();
  EXPECT_FLOAT_EQ(shadow->getScale(), 2);
  man->setCurrentJumpHeight(130);
  man->updateShadow();
  EXPECT_FLOAT_EQ(shadow->getScale(), 0.6f);
  man->setCurrentJumpHeight(65);
  man->updateShadow();
  EXPECT_FLOAT_EQ(shadow->getScale(), 2 * 0.65f);
}

// A missing animation does not block the punch: it is registered as attack_1, and both times are
// 0.
TEST_F(ManTest, WithoutAnAnimationFileAPunchLastsNoTime) {
  engine::Ptr<Man> hero(Man::create());
  hero->initFaces("nobody", catalogue);
  hero->setAppear(false);
  hero->punch();
  EXPECT_TRUE(hero->isNewPunch());
  EXPECT_EQ(hero->getPunchState(), "attack_1");
  EXPECT_EQ(hero->getCurrentDelayPunching(), 0);
  EXPECT_EQ(hero->getHalfPunchingTime(), 0);
}
