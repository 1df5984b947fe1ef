// Where blows land: the damage formula, the frenzy meter, score, blocks, knock-outs and deaths, the
// boss, and the events with their arguments.
#include <cstdlib>

#include "game/level/Boss3State.h"
#include "game/model/Utils.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class DamageTest : public LevelTest {
 protected:
  // The hero at (500, 114) facing right; level 7 has no enemies of its own.
  void SetUp() override {
    LevelTest::SetUp();
    loadWithHeroAt(7, kHero);
  }
  static constexpr Vec2 kHero{500, 114};

  // A range over the victim, as a hero blow of `kind` would place it.
  void heroBlow(Obj& victim, int kind) {
    range = RectBody::create(40, 40);
    range->setPosition(victim.getPosition());
    level->registerDamage(range.get(), &hero(), kind);
  }
  void enemyBlow(Zombie& attacker) {
    range = RectBody::create(40, 40);
    range->setPosition(hero().getPosition());
    level->registerDamage(range.get(), &attacker, 2);
  }
  // Seeds the generator so that the next Utils::random() is below 0.3 (blocked) or not.
  static void nextRandomBlocks(bool blocks) {
    for (long seed = 1;; ++seed) {
      srand48(seed);
      if ((Utils::random() < 0.3f) == blocks) {
        srand48(seed);
        return;
      }
    }
  }

  engine::Ptr<RectBody> range;
};

// Hero strength 15 against vitality 4.
TEST_F(DamageTest, DamageFormula) {
  const struct {
    bool frenzy;
    int kind;
    float damage;
  } cases[] = {{false, 1, 11}, {true, 1, 16.75f}, {false, 4, 29}, {true, 4, 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.frenzy ? " frenzy" : ""));
    loadWithHeroAt(7, kHero);
    log->all.clear();
    hero().setTransformer(c.frenzy);
    Zombie& z = addEnemy("guard", kHero + Vec2(60, 0));
    heroBlow(z, c.kind);
    EXPECT_FLOAT_EQ(z.getHP(), 100 - c.damage);
    EXPECT_EQ(level->getScore(), 50);
    auto hits = log->of(EVENT_HIT);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].reference, &z);
    EXPECT_EQ(hits[0].point, z.getPosition());
    EXPECT_FALSE(hits[0].flag);  // the hero stands left of it
    EXPECT_FLOAT_EQ(hero().getAP(), c.frenzy ? 0 : 0.1f * c.damage);
  }
}

// A punch of 11 on an enemy with 11 or 10 HP left: HP exactly 0, the enemy dies.
TEST_F(DamageTest, LastBlowKillsWithTheDyingEvent) {
  for (float hp : {11.0f, 10.0f}) {
    loadWithHeroAt(7, kHero);
    log->all.clear();
    Zombie& z = addEnemy("guard", kHero - Vec2(60, 0));
    z.setHP(hp);
    heroBlow(z, 1);
    EXPECT_EQ(z.getHP(), 0);
    EXPECT_TRUE(z.isKnockOut());
    EXPECT_EQ(z.getFace("char")->getState(), z.getFace("char")->getState("ko"));
    auto dying = log->of(EVENT_ENEMY_DYING);
    ASSERT_EQ(dying.size(), 1u);
    EXPECT_EQ(dying[0].object.get(), &z);
    EXPECT_NEAR(dying[0].f, 0.5f, 1e-5);  // its "ko" animation
    EXPECT_FLOAT_EQ(dying[0].f2, 2.0f);
    EXPECT_TRUE(log->of(EVENT_HIT)[0].flag);  // the hero stands right of it
    EXPECT_TRUE(log->of(EVENT_ENEMY_STUNNED).empty());
  }
}

// A real combo: punches one to four hurt and score 50, the fifth knocks out and scores 100.
TEST_F(DamageTest, FifthPunchOfTheComboKnocksOut) {
  Zombie& z = addEnemy("guard", kHero + Vec2(60, 0));
  z.setVitality(14);  // punches of 1: the guard survives the whole combo
  int scores[5];
  for (int punch = 0; punch < 5; ++punch) {
    hero().punch();
    ASSERT_EQ(hero().getCurrentPunch(), punch + 1);
    z.setPosition(kHero + Vec2(60, 0));
    const int before = level->getScore();
    frames(19);
    scores[punch] = level->getScore() - before;
  }
  EXPECT_EQ(std::vector<int>(scores, scores + 5), (std::vector<int>{50, 50, 50, 50, 100}));
  EXPECT_EQ(log->of(EVENT_HIT).size(), 5u);
  EXPECT_TRUE(z.isKnockOut());

  auto stunned = log->of(EVENT_ENEMY_STUNNED);
  ASSERT_EQ(stunned.size(), 1u);
  // The enemy faced the hero (left) when knocked out: its fall ends 37 to the right, the stars 16
  // beyond that.
  EXPECT_EQ(stunned[0].point, Vec2(560 + 37 + 16, 114 + 30));
  EXPECT_NEAR(stunned[0].f, 0.5f, 1e-5);
  EXPECT_NEAR(stunned[0].f2, (1.5f - 0.3f) - 0.5f, 1e-5);
}

TEST_F(DamageTest, DiveKnocksOutWhatSurvivesIt) {
  Zombie& z = addEnemy("guard", kHero + Vec2(60, 0));
  heroBlow(z, 4);
  EXPECT_TRUE(z.isKnockOut());
  EXPECT_EQ(log->of(EVENT_ENEMY_STUNNED).size(), 1u);
  EXPECT_EQ(level->getScore(), 50);
}

TEST_F(DamageTest, FrenzyStartsWhenTheMeterIsFull) {
  hero().setAP(85);
  hero().setStrength(54);
  Zombie& z = addEnemy("guard", kHero + Vec2(60, 0));
  heroBlow(z, 1);  // 50 damage, 5 AP
  EXPECT_TRUE(hero().isTransformer());
  EXPECT_EQ(hero().getAP(), 90);
  EXPECT_EQ(log->of(EVENT_FRENZY_ON).size(), 1u);
  EXPECT_FALSE(log->of(EVENT_FRENZY_ON)[0].data);

  z.setKnockOut(false);
  z.setHP(100);
  heroBlow(z, 1);
  EXPECT_EQ(hero().getAP(), 90);
  EXPECT_EQ(log->of(EVENT_FRENZY_ON).size(), 1u);
}

TEST_F(DamageTest, BlowsOnTheHero) {
  Zombie& z = addEnemy("guard", kHero + Vec2(60, 0));  // strength 12 against vitality 5
  hero().setAP(1);
  enemyBlow(z);
  EXPECT_EQ(hero().getHP(), 93);
  EXPECT_EQ(hero().getAP(), 0);  // 1 - 1.4, never below 0
  EXPECT_GT(hero().getCurrentDelayHurting(), 0);
  auto hits = log->of(EVENT_HIT);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].reference, &hero());
  EXPECT_EQ(hits[0].point, kHero);
  EXPECT_TRUE(hits[0].flag);  // the attacker stands right of the hero
  EXPECT_EQ(level->getScore(), 0);

  // Still hurting: no second blow lands.
  enemyBlow(z);
  EXPECT_EQ(hero().getHP(), 93);

  // The last HP knocks him out; in frenzy the meter does not drop.
  hero().setCurrentDelayHurting(0);
  hero().setHP(5);
  hero().setTransformer(true);
  hero().setAP(40);
  enemyBlow(z);
  EXPECT_EQ(hero().getHP(), 0);
  EXPECT_TRUE(hero().isKnockOut());
  EXPECT_TRUE(hero().isDead());
  EXPECT_EQ(hero().getAP(), 40);
}

TEST_F(DamageTest, HeroInTheAirOrDownCannotBeHit) {
  Zombie& z = addEnemy("guard", kHero + Vec2(60, 0));
  TheShot& shot = addShot(1, kHero, Vec2(0, 0));
  shot.getRangeAttack()->setPosition(kHero);
  hero().setCurrentJumpHeight(0.5f);
  enemyBlow(z);
  level->registerDamage(shot.getRangeAttack(), &shot, 3);
  hero().setCurrentJumpHeight(0);
  hero().setKnockOut(true);
  enemyBlow(z);
  EXPECT_EQ(hero().getHP(), 100);
  EXPECT_TRUE(log->all.empty());
  EXPECT_EQ(level->getShots()->size(), 1u);
}

TEST_F(DamageTest, ProjectileHitRemovesTheShot) {
  TheShot& shot = addShot(4, kHero, Vec2(0, 0));
  engine::Ptr<TheShot> keep(&shot);
  shot.getRangeAttack()->setPosition(kHero);
  level->registerDamage(shot.getRangeAttack(), &shot, 3);
  EXPECT_EQ(hero().getHP(), 90);
  EXPECT_TRUE(level->getShots()->empty());
  EXPECT_EQ(log->codes(), (std::vector<int>{EVENT_HIT, EVENT_REMOVE_FACES}));
  EXPECT_EQ(log->of(EVENT_REMOVE_FACES)[0].object.get(), &shot);
}

TEST_F(DamageTest, SomeEnemiesAreNeverHitByTheHero) {
  Zombie& driver = addEnemy("biker", kHero + Vec2(60, 0));
  Zombie& down = addEnemy("guard", kHero + Vec2(60, 0));
  Zombie& waiting = addEnemy("guard", kHero + Vec2(60, 0), false);
  down.ko();
  heroBlow(down, 1);
  EXPECT_EQ(down.getHP(), 100);
  EXPECT_EQ(waiting.getHP(), 100);
  EXPECT_EQ(driver.getHP(), 0);
  EXPECT_TRUE(log->all.empty());
  EXPECT_EQ(level->getScore(), 0);
}

TEST_F(DamageTest, OneBlowHitsEveryoneItTouches) {
  Zombie& a = addEnemy("guard", kHero + Vec2(60, 0));
  Zombie& b = addEnemy("guard", kHero + Vec2(62, 5));
  heroBlow(a, 1);
  EXPECT_EQ(a.getHP(), 89);
  EXPECT_EQ(b.getHP(), 89);
  EXPECT_EQ(level->getScore(), 100);
  EXPECT_EQ(log->of(EVENT_HIT).size(), 2u);
}

// Block types ignore 30 % of the blows; only one from the front shows the block.
TEST_F(DamageTest, BlockTypesBlockSomeBlows) {
  const struct {
    bool blocks, facing;
  } cases[] = {{true, true}, {true, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.blocks) + std::to_string(c.facing));
    loadWithHeroAt(7, kHero);
    log->all.clear();
    Zombie& z = addEnemy("riot_cop", kHero + Vec2(60, 0));
    z.getBody()->setFlipX(c.facing);  // facing left: towards the hero
    nextRandomBlocks(c.blocks);
    heroBlow(z, 1);
    if (c.blocks) {
      EXPECT_EQ(z.getHP(), 100);
      EXPECT_EQ(level->getScore(), 0);
      EXPECT_TRUE(log->all.empty());
      EXPECT_FLOAT_EQ(z.getCurrentDelayDefending(), c.facing ? 0.2f : 0);
      EXPECT_FLOAT_EQ(hero().getAP(), 1.1f);  // the meter still rises
    } else {
      EXPECT_EQ(z.getHP(), 89);
      EXPECT_EQ(z.getCurrentDelayDefending(), 0);
    }
  }
}

TEST_F(DamageTest, BossTakesBlowsUnlessShielded) {
  load(4);  // boss3 at (590, 125)
  hero().setAppear(false);
  Zombie& boss = *level->getBoss();
  hero().setPosition(Vec2(530, 125));

  boss.getBoss3State()->setStep(Boss3State::kBlockStep);
  heroBlow(boss, 1);
  EXPECT_EQ(boss.getHP(), 300);
  EXPECT_EQ(level->getScore(), 0);
  EXPECT_TRUE(log->all.empty());
  EXPECT_FLOAT_EQ(hero().getAP(), 0.7f);  // 15 - 8 = 7 dealt on the shield

  boss.getBoss3State()->setStep(0);
  heroBlow(boss, 1);
  EXPECT_EQ(boss.getHP(), 293);
  EXPECT_EQ(level->getScore(), 50);
  ASSERT_EQ(log->of(EVENT_HIT).size(), 1u);
  EXPECT_EQ(log->of(EVENT_HIT)[0].reference, &boss);

  boss.setHP(5);
  heroBlow(boss, 1);
  EXPECT_EQ(boss.getHP(), 0);
  auto killed = log->of(EVENT_BOSS_KILLED);
  ASSERT_EQ(killed.size(), 1u);
  EXPECT_EQ(killed[0].point, boss.getPosition());
  EXPECT_EQ(killed[0].reference, &boss);
  EXPECT_FALSE(killed[0].flag);
  heroBlow(boss, 1);  // nothing is left to hit
  EXPECT_EQ(log->of(EVENT_HIT).size(), 2u);
}

}  // namespace
}  // namespace leveltest
