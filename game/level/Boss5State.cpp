/*
 * Cycles the boss through steps 0 to 5, clearing the counters of the punch and fire steps and
 * loading a delay for the other four.
 */
#include "game/level/Boss5State.h"

Boss5State* Boss5State::create() {
  auto* state = new Boss5State();
  state->autorelease();
  return state;
}

void Boss5State::nextStep() {
  step_ = step_ >= kLastStep ? 0 : step_ + 1;
  switch (step_) {
    case 0: currentPunchTimes_ = 0; break;
    case 1: currentRestPunchDelay_ = 2; break;
    case 2: currentRotateDelay_ = 9; break;
    case 3: currentRestRotateDelay_ = 2; break;
    case 4: currentFireTimes_ = 0; break;
    case 5: currentRestFireDelay_ = 4; break;
    default: break;
  }
}
