/*
 * Steps the boss through its phases, arming each delay on entry because BossFrame's rest and spin
 * never advance from a delay of 0.
 */
#include "game/level/Boss2State.h"

Boss2State* Boss2State::create() {
  auto* state = new Boss2State();
  state->autorelease();
  return state;
}

void Boss2State::nextStep() {
  step_ = step_ >= kLastStep ? 0 : step_ + 1;
  switch (step_) {
    case 0: currentPunchTimes_ = 0; break;
    case 1: currentRestPunchDelay_ = 2; break;
    case 2: currentRotateDelay_ = 9; break;
    case 3: currentRestRotateDelay_ = 4; break;
    default: break;
  }
}
