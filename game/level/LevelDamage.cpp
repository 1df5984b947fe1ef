// Damage resolution: who a blow touches, how much it takes, the frenzy meter, the score, the
// victim's hurt or knock-out phase, and the events the scene turns into sparks and sounds.
#include <algorithm>

#include "game/app/EventCodes.h"
#include "game/level/Boss3State.h"
#include "game/level/Boss4State.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/model/Utils.h"
#include "game/objects/Man.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr int kHeroPunch = 1;
constexpr int kEnemyBlow = 2;
constexpr int kProjectile = 3;
constexpr int kDive = 4;

constexpr float kFrenzyAttack = 1.25f;
// Both defence factors scale the victim's vitality, not the hero's: a smaller factor means a
// harder blow.
constexpr float kFrenzyDefence = 0.5f;
constexpr float kDiveDefence = 0.25f;
constexpr float kApGain = 0.1f;
constexpr float kApLoss = 0.2f;
constexpr float kApFull = 90;
constexpr float kBlockChance = 0.3f;
constexpr float kBlockTime = 0.2f;
constexpr int kScorePerHit = 50;
constexpr int kScoreComboFinisher = 100;
constexpr int kComboFinisher = 5;
constexpr float kStarsLift = 30;
constexpr float kStarsBeyondFall = 16;
constexpr float kDyingDelay = 2.0f;

// Clamping to exactly 0 is what lets the tests for death below compare HP with == 0.
float positive(float value) { return value < 0 ? 0 : value; }

// Bosses three and four cannot be hurt while they block or dive.
bool isShielded(Zombie& boss) {
  // The numbers are positions in the step tables: 4 is the block in LevelBoss3.cpp and 2 the dive
  // in LevelBoss4.cpp. Change them together with those tables. The shield covers the whole step,
  // going under and coming up included.
  if (Boss3State* s = boss.getBoss3State(); s && s->getStep() == 4) return true;
  if (Boss4State* s = boss.getBoss4State(); s && s->getStep() == 2) return true;
  return false;
}

// The flag tells on which side of the victim the attacker stands; equal positions count as left.
void fireHit(Obj& victim, bool attackerRight) {
  DataEvent* event = DataEvent::create();
  event->setEventCode(EVENT_HIT);
  event->setArgumentPoint(victim.getPosition());
  event->setArgumentReference(&victim);
  event->setArgumentBool(attackerRight);
  GameModel::getInstance()->fireEvent(event);
}

void fireBossKilled(Zombie& boss, bool heroRight) {
  DataEvent* event = DataEvent::create();
  event->setEventCode(EVENT_BOSS_KILLED);
  event->setArgumentPoint(boss.getPosition());
  event->setArgumentReference(&boss);
  event->setArgumentBool(heroRight);
  GameModel::getInstance()->fireEvent(event);
}

void fireDying(Zombie& zombie, float koLength) {
  DataEvent* event = newObjectEvent(EVENT_ENEMY_DYING, &zombie);
  event->setArgumentFloat(koLength);
  event->setArgumentFloat2(kDyingDelay);
  GameModel::getInstance()->fireEvent(event);
}

// Dizzy stars above where the knock-back ends, for as long as the enemy lies there.
void fireStunned(Zombie& zombie, float koLength) {
  // Needs at least one fall position, and is called after ko(). The stars sit 16 past the last
  // one, to the right for a victim facing left: a fall ending at 300 puts them at 316.
  const float endX = zombie.getFallPositions()->back()->getX();
  const float beyond = bodyOf(zombie).isFlipX() ? kStarsBeyondFall : -kStarsBeyondFall;
  DataEvent* event = DataEvent::create();
  event->setEventCode(EVENT_ENEMY_STUNNED);
  event->setArgumentPoint(Vec2(endX + beyond, zombie.getPosition().y + kStarsLift));
  event->setArgumentFloat(koLength);
  // What remains of the get-up delay after the fall: a delay of 3 s and a "ko" of 0.8 s leave 2.2
  // s.
  event->setArgumentFloat2(zombie.getCurrentDelayGetUp() - koLength);
  GameModel::getInstance()->fireEvent(event);
}

}  // namespace

void Level::registerDamage(RectBody* range, AnimatedObject* attacker, int kind) {
  switch (kind) {
    case kHeroPunch:
    case kDive:
      heroHits(range, kind);
      break;
    case kEnemyBlow:
      // An attacker of another type, or none, fails the cast and the blow is dropped.
      if (auto* enemy = dynamic_cast<Zombie*>(attacker)) hitHero(range, enemy, enemy->getStrength());
      break;
    case kProjectile:
      if (auto* shot = dynamic_cast<TheShot*>(attacker)) {
        // Keeps the shot alive while it leaves the list.
        engine::Ptr<TheShot> keep(shot);
        // A projectile that does not land, for instance because the hero is in the air, stays in
        // the list and flies on.
        if (hitHero(range, shot, shot->getStrength())) {
          fireObjectEvent(EVENT_REMOVE_FACES, shot);
          shots.eraseObject(shot);
        }
      }
      break;
    default:
      break;
  }
}

// With strength 40 against vitality 20, a punch takes 20, a punch in frenzy 50 - 10 = 40, a dive
// 80 - 5 = 75 and a dive in frenzy 100 - 2.5 = 97.5. Vitality at or above the strength gives 0,
// never a negative amount that would heal.
float Level::heroDamageTo(float vitality, int kind) const {
  float strength = man->getStrength();
  if (man->isTransformer()) {
    strength *= kFrenzyAttack;
    vitality *= kFrenzyDefence;
  }
  if (kind == kDive) {
    strength = strength + strength;
    vitality *= kDiveDefence;
  }
  return positive(strength - vitality);
}

void Level::gainAP(float damage) {
  // The meter does not fill during a frenzy, which also keeps the event below to one per frenzy.
  if (man->isTransformer()) return;
  float ap = man->getAP() + kApGain * damage;
  // A meter of 88 and a blow of 30 make 91, which starts the frenzy and is stored as 90.
  if (ap >= kApFull) {
    man->setTransformer(true);
    if (Face* face = man->getCharFace())
      if (engine::Action* on = face->getState("frenzyon")) face->runAction(on);
    firePlain(EVENT_FRENZY_ON);
    ap = kApFull;
  }
  man->setAP(ap);
}

void Level::gainScore() {
  // Counted per victim: a fifth punch that lands on three enemies adds 300.
  setScore(getScore() + (man->getCurrentPunch() == kComboFinisher ? kScoreComboFinisher : kScorePerHit));
}

// One blow can land on the boss, several enemies and several creeps at once.
void Level::heroHits(RectBody* range, int kind) {
  const float heroX = man->getPosition().x;
  // The HP test keeps a beaten boss from being hit again, so its death is announced and scored
  // once.
  if (boss && Utils::b2Interact(range, boss->getBody()) && boss->getHP() > 0) {
    const float damage = heroDamageTo(boss->getVitality(), kind);
    if (isShielded(*boss)) {
      // A shielded boss still feeds the frenzy meter, but loses no HP and gives no score or hit
      // event.
      gainAP(damage);
    } else {
      boss->setHP(positive(boss->getHP() - damage));
      gainAP(damage);
      gainScore();
      fireHit(*boss, heroX > boss->getPosition().x);
      if (boss->getHP() == 0) fireBossKilled(*boss, heroX > boss->getPosition().x);
    }
  }
  heroHitsList(range, kind, zombies);
  heroHitsList(range, kind, bossCreep);
}

void Level::heroHitsList(RectBody* range, int kind, const RefVector<Zombie>& victims) {
  RectBody& heroBody = bodyOf(*man);
  // Works on a copy, so that the loop holds even if something reacting to the events below changes
  // the list.
  const RefVector<Zombie> scan = victims;
  for (Zombie* victim : scan) {
    Zombie& z = *victim;
    // Enemies not yet called, those lying knocked out and the drive type are passed over entirely.
    if (!z.isCalled() || z.isKnockOut() || z.isDriveType() || !Utils::b2Interact(range, z.getBody())) continue;
    const float damage = heroDamageTo(z.getVitality(), kind);
    const float heroX = heroBody.getPosition().x;
    const float zombieX = z.getPosition().x;

    // The chance is drawn separately for each victim. A blocked blow gives frenzy points for its
    // full damage, but no score.
    if (z.isBlockType() && Utils::random() < kBlockChance) {
      // Blocked: only a blow from the front shows the block and pushes the enemy back.
      RectBody& body = bodyOf(z);
      const bool faceToFace = (heroX < zombieX && !heroBody.isFlipX() && body.isFlipX()) ||
                              (heroX > zombieX && heroBody.isFlipX() && !body.isFlipX());
      if (faceToFace) z.setCurrentDelayDefending(kBlockTime);
      gainAP(damage);
      continue;
    }

    z.setHP(positive(z.getHP() - damage));
    gainAP(damage);
    gainScore();
    fireHit(z, heroX > zombieX);
    // Death goes before the knock-down, so a finisher that kills sends the dying event and not the
    // stunned one.
    if (z.getHP() == 0) {
      z.ko();
      z.setState("ko", "char");
      fireDying(z, stateLength(z, "ko"));
    } else if (man->getCurrentPunch() == kComboFinisher || kind == kDive) {
      z.ko();
      fireStunned(z, stateLength(z, "ko"));
    } else {
      z.hurt();
    }
  }
}

// The hero is hit only on the ground, not while down or still hurting. True when the hit landed.
bool Level::hitHero(RectBody* range, AnimatedObject* attacker, float strength) {
  RectBody& heroBody = bodyOf(*man);
  // The hurting delay gives the hero a short respite: blows that overlap it are refused, not
  // stored up.
  if (!Utils::b2Interact(range, &heroBody) || man->getCurrentJumpHeight() != 0 || man->isKnockOut() ||
      man->getCurrentDelayHurting() > 0)
    return false;
  // Strength 30 against vitality 10 takes 20 HP and, outside a frenzy, 4 points off the meter. A
  // blow weaker than the vitality takes nothing but still counts as landed, so the hero flinches
  // and a projectile is used up.
  const float damage = positive(strength - man->getVitality());
  man->setHP(positive(man->getHP() - damage));
  if (!man->isTransformer()) man->setAP(std::max(man->getAP() - kApLoss * damage, 0.0f));
  fireHit(*man, attacker->getPosition().x > heroBody.getPosition().x);
  if (man->getHP() == 0)
    man->ko();
  else
    man->hurt();
  return true;
}
