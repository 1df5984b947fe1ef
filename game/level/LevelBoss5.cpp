// The fifth boss: three punches, rest, a spin like the second boss's, rest, a volley of three
// bullets along the street, rest.
#include <iterator>

#include "game/level/Boss5State.h"
#include "game/level/BossFrame.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Zombie.h"

namespace {

constexpr int kShotsPerVolley = 3;
constexpr float kBetweenShots = 0.5f;
constexpr int kBulletKind = 3;
constexpr float kMuzzle = 85;

void punch(BossFrame& f, Boss5State& s) { f.punchSeries(s); }
void restAfterPunch(BossFrame& f, Boss5State& s) {
  f.rest(s, &Boss5State::getCurrentRestPunchDelay, &Boss5State::setCurrentRestPunchDelay);
}
void spin(BossFrame& f, Boss5State& s) { f.spin(s, {f.fistWidth(), f.fistHeight()}); }
void restAfterSpin(BossFrame& f, Boss5State& s) {
  f.rest(s, &Boss5State::getCurrentRestRotateDelay, &Boss5State::setCurrentRestRotateDelay);
}

void volley(BossFrame& f, Boss5State& s) {
  Zombie& boss = f.boss();
  // The boss turns only before the first shot, so all three bullets of a volley leave on the same
  // side even if the hero runs past.
  if (s.getCurrentFireTimes() == 0) f.turnToHero();
  f.stopMoving();
  if (boss.getCurrentDelayPunching() > 0) {
    const float left = boss.getCurrentDelayPunching() - f.dt();
    boss.setCurrentDelayPunching(left);
    // The bullet leaves once less than the half time remains, and zeroing that time keeps it to
    // one per shot. This comes before the end test below, so a long frame that passes both points
    // still fires.
    if (left < boss.getHalfPunchingTime() && boss.getHalfPunchingTime() != 0) {
      BossFrame::fireShot(f.level(), boss, kBulletKind, kMuzzle);
      boss.setHalfPunchingTime(0);
    }
    // A shot that ends exactly on 0 ends all the same, so a fourth one never follows.
    if (left <= 0) {
      // The count was raised when the shot began, so it already includes the one ending here.
      // Shots 1 and 2 are followed by a pause of 0.5 s; shot 3 moves on to the rest.
      if (s.getCurrentFireTimes() == kShotsPerVolley) {
        // This delay belongs to the boss and not to the volley's state, so it is cleared before
        // another step can read it.
        boss.setCurrentDelayAfterPunch(0);
        s.nextStep();
      } else {
        boss.setCurrentDelayAfterPunch(kBetweenShots);
      }
    }
    f.setAnimation("shoot");
  } else if (boss.getCurrentDelayAfterPunch() > 0) {
    boss.setCurrentDelayAfterPunch(boss.getCurrentDelayAfterPunch() - f.dt());
    f.setAnimation("idle");
  } else {
    // Reached only when both delays have run out. The bullet itself is not fired here but in a
    // later frame, by the countdown above.
    boss.fire();
    s.setCurrentFireTimes(s.getCurrentFireTimes() + 1);
    f.setAnimation("shoot");
  }
}

void restAfterVolley(BossFrame& f, Boss5State& s) {
  f.rest(s, &Boss5State::getCurrentRestFireDelay, &Boss5State::setCurrentRestFireDelay);
}

// Each rest is an entry of its own with its own delay, so a pause can be retimed without touching
// the others.
constexpr void (*kSteps[])(BossFrame&, Boss5State&) = {punch,         restAfterPunch, spin,
                                                        restAfterSpin, volley,         restAfterVolley};

}  // namespace

void Level::updateBoss5(float dt) {
  BossFrame f(*this, dt);
  Boss5State* state = f.boss().getBoss5State();
  if (f.isDead()) {
    f.setAnimation("die");
    f.stopMoving();
  } else if (state && state->getStep() >= 0 && state->getStep() < static_cast<int>(std::size(kSteps))) {
    kSteps[state->getStep()](f, *state);
  }
  f.finish();
}
