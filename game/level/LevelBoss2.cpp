// The second boss: three punches, rest, a nine-second spin across the street, rest.
#include <iterator>

#include "game/level/Boss2State.h"
#include "game/level/BossFrame.h"
#include "game/level/Level.h"
#include "game/level/LevelSupport.h"
#include "game/objects/Zombie.h"

namespace {

void punch(BossFrame& f, Boss2State& s) { f.punchSeries(s); }
void restAfterPunch(BossFrame& f, Boss2State& s) {
  f.rest(s, &Boss2State::getCurrentRestPunchDelay, &Boss2State::setCurrentRestPunchDelay);
}
// The measures handed to the shared spin are the fist's width less 10 and half its height, so a
// fist of 60 by 40 gives 50 by 20.
void spin(BossFrame& f, Boss2State& s) { f.spin(s, {f.fistWidth() - 10, f.fistHeight() * 0.5f}); }
void restAfterSpin(BossFrame& f, Boss2State& s) {
  f.rest(s, &Boss2State::getCurrentRestRotateDelay, &Boss2State::setCurrentRestRotateDelay);
}

// Indexed by the state's step number, so reordering the entries reorders the fight.
constexpr void (*kSteps[])(BossFrame&, Boss2State&) = {punch, restAfterPunch, spin, restAfterSpin};

}  // namespace

void Level::updateBoss2(float dt) {
  BossFrame f(*this, dt);
  Boss2State* state = f.boss().getBoss2State();
  // Death is tested first, so a beaten boss runs no step. With no state, or a step outside the
  // table, only finish() runs.
  if (f.isDead()) {
    f.setAnimation("die");
    f.stopMoving();
  } else if (state && state->getStep() >= 0 && state->getStep() < static_cast<int>(std::size(kSteps))) {
    kSteps[state->getStep()](f, *state);
  }
  f.finish();
}
