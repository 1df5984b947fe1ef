/*
 * Cycles the boss through steps 0 to 4, resetting the entered step's counter, meter or delay;
 * after step 4 comes 0 again.
 */
#include "game/level/Boss3State.h"

Boss3State* Boss3State::create() {
  auto* state = new Boss3State();
  state->autorelease();
  return state;
}

void Boss3State::nextStep() {
  step_ = step_ >= kLastStep ? 0 : step_ + 1;
  switch (step_) {
    case 0: currentPunchTimes_ = 0; break;
    case 1: currentRestPunchDelay_ = 2; break;
    case 2: currentPinkMeter_ = 0; break;
    case 3: currentRestPinkDelay_ = 2; break;
    case 4: currentDefendDelay_ = 2; break;
    default: break;
  }
}
