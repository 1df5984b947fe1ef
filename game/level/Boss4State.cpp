/*
 * Cycles the boss through steps 0 to 2, where entering the dive also raises beginThrush_ again for
 * the new dive.
 */
#include "game/level/Boss4State.h"

Boss4State* Boss4State::create() {
  auto* state = new Boss4State();
  state->autorelease();
  return state;
}

void Boss4State::nextStep() {
  step_ = step_ >= kLastStep ? 0 : step_ + 1;
  switch (step_) {
    case 0: currentPunchTimes_ = 0; break;
    case 1: currentRestPunchDelay_ = 2; break;
    case 2:
      currentDiveDelay_ = 0;
      beginThrush_ = true;
      break;
    default: break;
  }
}
