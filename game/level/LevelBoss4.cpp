// The fourth boss: three punches, rest, then fifteen seconds underground, striking up from
// beneath the hero every three seconds.
#include <cmath>
#include <iterator>

#include "game/level/Boss4State.h"
#include "game/level/BossFrame.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Man.h"
#include "game/objects/Zombie.h"
#include "game/visuals/Face.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr float kDiveLength = 15;
constexpr float kStrikeEvery = 3;
constexpr float kSurfaceLead = 2;
// Far more seconds than a dive lasts, so the countdown cannot drop below 0 again before the next
// strike sets it anew.
constexpr float kStrikeDone = 9999;
constexpr float kStrikeHeight = 20;

void showShadow(Zombie& boss, bool visible) {
  if (Face* shadow = boss.getShadowFace()) shadow->setVisible(visible);
}

void punch(BossFrame& f, Boss4State& s) { f.punchSeries(s); }
void restAfterPunch(BossFrame& f, Boss4State& s) {
  f.rest(s, &Boss4State::getCurrentRestPunchDelay, &Boss4State::setCurrentRestPunchDelay);
}

void strike(BossFrame& f, Boss4State& s) {
  Zombie& boss = f.boss();
  // The flag makes this part run once per strike. The boss takes the hero's position only here, so
  // a hero who moves on before half the "thrush" animation has played can escape the blow.
  if (s.isBeginThrush()) {
    s.setBeginThrush(false);
    boss.setPosition(f.hero().getPosition());
    s.setHalfThrushDelay(stateLength(boss, "thrush") * 0.5f);
    // Through idle, so that the strike effect starts afresh.
    boss.setState("idle", "char");
  }
  s.setHalfThrushDelay(s.getHalfThrushDelay() - f.dt());
  if (s.getHalfThrushDelay() < 0) {
    f.hurtHeroWith(f.fistWidth(), kStrikeHeight, Vec2(0, kStrikeHeight / 2));
    s.setHalfThrushDelay(kStrikeDone);  // each strike hits at most once
  }
  f.setAnimation("thrush");
}

// The whole dive is steered by one clock, read before it is advanced so that the first frame sees
// exactly 0. With a "spawn_up" of 1 s, strikes fall in seconds 3 to 4, 6 to 7 and 9 to 10, the
// boss stays down after 12, rises after 14 and the step ends past 15.
void dive(BossFrame& f, Boss4State& s) {
  Zombie& boss = f.boss();
  const float t = s.getCurrentDiveDelay();
  s.setCurrentDiveDelay(t + f.dt());
  const float up = stateLength(boss, "spawn_up");
  f.stopMoving();

  if (t == 0) {
    f.setAnimation("spawn_down");
  } else if (t > kDiveLength - up - kSurfaceLead) {
    if (t > kDiveLength - up) {
      showShadow(boss, true);
      f.setAnimation("spawn_up");
    } else {
      f.keepAnimation();
    }
  } else if (t < kStrikeEvery) {
    f.setAnimation("spawn_down");
    if (t > stateLength(boss, "spawn_down")) showShadow(boss, false);
  } else if (static_cast<int>(t) % static_cast<int>(kStrikeEvery) != 0) {
    // Arms the next strike. At t = 4.2 the whole seconds leave 1 when divided by 3, so the flag is
    // set; at 6.1 they leave 0 and strike() uses it up.
    s.setBeginThrush(true);
    f.keepAnimation();
  } else {
    strike(f, s);
  }

  if (s.getCurrentDiveDelay() > kDiveLength) {
    // Back above ground whatever the rising animation showed.
    showShadow(boss, true);
    s.nextStep();
  }
}

// The dive must stay at index 2, the number isShielded in LevelDamage.cpp tests for.
constexpr void (*kSteps[])(BossFrame&, Boss4State&) = {punch, restAfterPunch, dive};

}  // namespace

void Level::updateBoss4(float dt) {
  BossFrame f(*this, dt);
  Boss4State* state = f.boss().getBoss4State();
  if (f.isDead()) {
    f.setAnimation("die");
    f.stopMoving();
  } else if (state && state->getStep() >= 0 && state->getStep() < static_cast<int>(std::size(kSteps))) {
    kSteps[state->getStep()](f, *state);
  }
  f.finish();
}
