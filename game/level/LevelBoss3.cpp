// The third boss: three punches, rest, a dash along the street, rest, a block that shields it.
#include <cmath>
#include <iterator>

#include "game/level/Boss3State.h"
#include "game/level/BossFrame.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Zombie.h"

using engine::Vec2;
using namespace levelsupport;

namespace {

constexpr float kDashLength = 240;
constexpr float kDashSpeedFactor = 2;

void punch(BossFrame& f, Boss3State& s) { f.punchSeries(s); }
void restAfterPunch(BossFrame& f, Boss3State& s) {
  f.rest(s, &Boss3State::getCurrentRestPunchDelay, &Boss3State::setCurrentRestPunchDelay);
}

void dash(BossFrame& f, Boss3State& s) {
  RectBody& body = bodyOf(f.boss());
  // A meter of 0 marks the start of the dash. Side and speed are chosen only then, so the boss
  // does not turn after a hero who slips past it. A hero at exactly the same x counts as being on
  // the right.
  if (s.getCurrentPinkMeter() == 0) {
    const float speed = f.boss().getRunVelocity() * kDashSpeedFactor;
    const bool heroOnLeft = f.delta().x < 0;
    body.setVelocity(Vec2(heroOnLeft ? -speed : speed, 0));
    body.setFlipX(heroOnLeft);
  }
  // The distance is summed from speed and frame time. With a run velocity of 100 the dash goes at
  // 200; frames of 0.0625 s add 12.5 each, and the 20th brings the meter to 250, past 240.
  s.setCurrentPinkMeter(s.getCurrentPinkMeter() + std::fabs(body.getVelocity().x) * f.dt());
  f.hurtHeroWith(f.fistWidth(), f.fistHeight(), Vec2(0, f.fistHeight() / 2));

  const float x = body.getPosition().x;
  const float halfWidth = body.getWidth() / 2;
  // The screen edges are tested against the sides of the body, not its centre, and can cut the
  // dash short.
  if (x - halfWidth < 0 || x + halfWidth > designWidth() || s.getCurrentPinkMeter() > kDashLength) {
    s.nextStep();
  }
  f.setAnimation("dash");
  f.skipMovement();
}

void restAfterDash(BossFrame& f, Boss3State& s) {
  f.rest(s, &Boss3State::getCurrentRestPinkDelay, &Boss3State::setCurrentRestPinkDelay);
}

void block(BossFrame& f, Boss3State& s) {
  // The delay must be above 0 when this step begins, because the step advances only in the frame
  // that uses the delay up.
  if (s.getCurrentDefendDelay() <= 0) return;
  s.setCurrentDefendDelay(s.getCurrentDefendDelay() - f.dt());
  f.turnToHero();
  f.setAnimation("block");
  f.stopMoving();
  if (s.getCurrentDefendDelay() <= 0) s.nextStep();
}

// The block must stay at index 4: isShielded in LevelDamage.cpp tests for that number.
constexpr void (*kSteps[])(BossFrame&, Boss3State&) = {punch, restAfterPunch, dash, restAfterDash,
                                                        block};

}  // namespace

void Level::updateBoss3(float dt) {
  BossFrame f(*this, dt);
  Boss3State* state = f.boss().getBoss3State();
  if (f.isDead()) {
    // Unlike the others, the third boss keeps the velocity it had.
    f.setAnimation("die");
    f.skipMovement();
  } else if (state && state->getStep() >= 0 && state->getStep() < static_cast<int>(std::size(kSteps))) {
    kSteps[state->getStep()](f, *state);
  }
  f.finish();
}
