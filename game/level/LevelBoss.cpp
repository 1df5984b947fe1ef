// The first boss: chase, four punches, slide to a screen edge, drop to the near edge of the
// street, climb back across it in short steps with a bullet after each, rest, again.
#include <cmath>
#include <iterator>

#include "game/level/BossFrame.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/model/Utils.h"
#include "game/objects/Man.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr int kPunchesPerSeries = 4;
constexpr float kAfterPunch = 0.05f;
constexpr float kAfterCombo = 1.2f;
constexpr float kSlideSpeed = 200;
constexpr float kSlideMargin = 45;
constexpr float kWaitAtEdge = 0.8f;
constexpr float kClimbSpeed = 200;
constexpr float kClimbStep = 0.08f;
constexpr int kBulletKind = 2;
constexpr float kMuzzle = 40;
// The zone around the hero inside which the boss also closes in across the street.
constexpr float kChaseZoneWidths = 5;

enum BossAction { kChase, kPunch, kPause, kSlide, kWait, kDescend, kClimb, kShoot, kRest };

struct FirstBossFrame {
  Level& level;
  Zombie& boss;
  RectBody& body;
  float dt;
  engine::Size display;
  BossFrame::Clamp clamp;
  Vec2 d;
  float theta;
  float speed;
  bool nearHero;
  const char* animation = "idle";

  int action() const { return boss.getBossAction(); }
  void setAction(int value) { boss.setBossAction(value); }
  void stop() { body.setVelocity({0, 0}); }
};

void chase(FirstBossFrame& f) {
  if (std::fabs(f.d.y) < f.boss.getAttackableY() && std::fabs(f.d.x) < f.boss.getAttackableX()) {
    f.setAction(kPunch);
    f.animation = "idle";
    return;
  }
  f.animation = "run";
  // Far from the hero the boss only closes the distance along the street.
  const float across = f.nearHero ? f.speed * std::cos(f.theta) : 0;
  f.body.setVelocity({f.speed * std::sin(f.theta), across});
}

void punchSeries(FirstBossFrame& f) {
  Zombie& boss = f.boss;
  f.stop();
  f.animation = "attack";
  if (boss.getCurrentDelayPunching() > 0) {
    const float left = boss.getCurrentDelayPunching() - f.dt;
    boss.setCurrentDelayPunching(left);
    if (left < boss.getHalfPunchingTime() && boss.getHalfPunchingTime() != 0) {
      f.level.registerDamage(boss.getRangeAttack(), &boss, 2);
      boss.setHalfPunchingTime(0);
    }
    // A punch that ends exactly on 0 is over too, and the pause after it follows.
    if (left <= 0) boss.setCurrentDelayAfterPunch(kAfterPunch);
  } else if (boss.getCurrentDelayAfterPunch() > 0) {
    boss.setCurrentDelayAfterPunch(boss.getCurrentDelayAfterPunch() - f.dt);
    f.animation = "idle";
  } else if (boss.getNumPunch() >= kPunchesPerSeries) {
    // The series ends once the fourth punch has played out, so that it lands too.
    boss.setNumPunch(0);
    boss.setCurrentDelayAfterCombo(kAfterCombo);
    f.setAction(kPause);
    f.animation = "idle";
  } else {
    boss.punch();
    boss.setNumPunch(boss.getNumPunch() + 1);
  }
}

void pause(FirstBossFrame& f) {
  f.animation = "idle";
  Zombie& boss = f.boss;
  if (boss.getCurrentDelayAfterCombo() > 0) {
    boss.setCurrentDelayAfterCombo(boss.getCurrentDelayAfterCombo() - f.dt);
    f.stop();
  }
  if (boss.getCurrentDelayAfterCombo() > 0) return;
  const Vec2 hero = f.level.getMan()->getPosition();
  const engine::Size& w = f.display;
  const bool heroOnLeft = Utils::isPointInRectangle(hero, {0.25f * w.width, 0.5f * w.height},
                                                    0.5f * w.width, w.height);
  f.body.setVelocity({heroOnLeft ? kSlideSpeed : -kSlideSpeed, 0});
  f.setAction(kSlide);
}

void slide(FirstBossFrame& f) {
  f.animation = "jump";
  const Vec2 p = f.body.getPosition();
  const float vx = f.body.getVelocity().x;
  const float right = f.display.width - kSlideMargin;
  bool arrived = false;
  if (vx > 0 && p.x > right) {
    f.body.setPosition({right, p.y});
    arrived = true;
  } else if (vx < 0 && p.x < kSlideMargin) {
    f.body.setPosition({kSlideMargin, p.y});
    arrived = true;
  }
  if (!arrived) return;
  f.stop();
  f.boss.setCurrentDelayAfterSlideX(kWaitAtEdge);
  f.setAction(kWait);
}

void wait(FirstBossFrame& f) {
  f.animation = "idle";
  Zombie& boss = f.boss;
  if (boss.getCurrentDelayAfterSlideX() > 0) {
    boss.setCurrentDelayAfterSlideX(boss.getCurrentDelayAfterSlideX() - f.dt);
  }
  // A wait that ends exactly on 0 ends all the same instead of holding the boss forever.
  if (boss.getCurrentDelayAfterSlideX() <= 0) f.setAction(kDescend);
}

void descend(FirstBossFrame& f) {
  f.animation = "jump";
  f.body.setVelocity({0, -kSlideSpeed});
  if (!f.clamp.atEdge) return;
  f.stop();
  f.boss.setCurrentDelaySliding(kClimbStep);
  f.setAction(kClimb);
}

void climb(FirstBossFrame& f) {
  f.animation = "jump";
  Zombie& boss = f.boss;
  if (f.clamp.atFar) {
    boss.setCurrentDelayAfterCombo(kAfterCombo);
    f.setAction(kRest);
  }
  if (boss.getCurrentDelaySliding() > 0) {
    f.body.setVelocity({0, kClimbSpeed});
    boss.setCurrentDelaySliding(boss.getCurrentDelaySliding() - f.dt);
    if (boss.getCurrentDelaySliding() <= 0) f.setAction(kShoot);
  }
}

void shoot(FirstBossFrame& f) {
  f.animation = "shoot";
  Zombie& boss = f.boss;
  f.stop();
  if (boss.getCurrentDelayShooting() > 0) {
    boss.setCurrentDelayShooting(boss.getCurrentDelayShooting() - f.dt);
    // Ending on exactly 0 must not start a second shot in the same step.
    if (boss.getCurrentDelayShooting() <= 0) {
      boss.setCurrentDelaySliding(kClimbStep);
      f.setAction(kClimb);
    }
    return;
  }
  boss.shoot();
  BossFrame::fireShot(f.level, boss, kBulletKind, kMuzzle);
}

void rest(FirstBossFrame& f) {
  f.animation = "idle";
  Zombie& boss = f.boss;
  if (boss.getCurrentDelayAfterCombo() > 0) {
    boss.setCurrentDelayAfterCombo(boss.getCurrentDelayAfterCombo() - f.dt);
    f.stop();
  }
  if (boss.getCurrentDelayAfterCombo() <= 0) f.setAction(kChase);
}

// Indexed by bossAction; examined in this order, so a phase hands over within the frame.
constexpr void (*kPhases[])(FirstBossFrame&) = {chase, punchSeries, pause, slide, wait,
                                                 descend, climb, shoot, rest};

}  // namespace

void Level::updateBoss(float dt) {
  Zombie& boss = *getBoss();
  Man& hero = *getMan();
  boss.update(dt);
  RectBody& body = bodyOf(boss);
  RectBody& heroBody = bodyOf(hero);

  FirstBossFrame f{*this, boss, body, dt, GameModel::getInstance()->getDisplayResolutionSize(),
                   BossFrame::clampToStreet(*this, boss), {}, 0, boss.getRunVelocity(), false};

  RectBody* range = boss.getRangeAttack();
  const float side = body.isFlipX() ? -1.0f : 1.0f;
  range->setPosition(body.getPosition() + Vec2(side * range->getWidth() / 2, 0));

  f.d = heroBody.getPosition() - body.getPosition();
  f.theta = std::atan2(f.d.x, f.d.y);
  auto chaseZone = make<RectBody>(kChaseZoneWidths * heroBody.getWidth(), f.display.height * 0.5f);
  chaseZone->setPosition(heroBody.getPosition());
  f.nearHero = Utils::b2Interact(&body, chaseZone.get());

  if (boss.getHP() <= 0) {
    // A beaten boss only shows its fall; it neither moves, turns nor shoots.
    f.stop();
    boss.setState("die", "char");
    return;
  }

  if (f.action() == kChase || f.action() == kWait) {
    if (f.d.x > 0) body.setFlipX(false);
    if (f.d.x < 0) body.setFlipX(true);
  }

  for (int phase = 0; phase < static_cast<int>(std::size(kPhases)); ++phase) {
    if (f.action() == phase) kPhases[phase](f);
  }

  boss.updateShadow();
  boss.setState(f.animation, "char");
}
