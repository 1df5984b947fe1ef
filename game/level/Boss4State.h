// Phase record of the fourth boss: punch series, rest, dive.
#pragma once

#include "engine/Ref.h"

// Owned by its boss (Zombie::initBody). Damage resolution reads the step: the boss is shielded
// while it is underground (kDiveStep).
class Boss4State : public engine::Ref {
 public:
  static constexpr int kLastStep = 2;
  static constexpr int kDiveStep = 2;

  Boss4State() = default;
  // Autoreleased: the owner takes the reference it keeps.
  static Boss4State* create();

  virtual int getStep() const { return step_; }
  virtual void setStep(int value) { step_ = value; }
  virtual int getCurrentPunchTimes() const { return currentPunchTimes_; }
  virtual void setCurrentPunchTimes(int value) { currentPunchTimes_ = value; }
  virtual float getCurrentRestPunchDelay() const { return currentRestPunchDelay_; }
  virtual void setCurrentRestPunchDelay(float value) { currentRestPunchDelay_ = value; }
  virtual float getCurrentDiveDelay() const { return currentDiveDelay_; }
  virtual void setCurrentDiveDelay(float value) { currentDiveDelay_ = value; }
  virtual bool isBeginThrush() const { return beginThrush_; }
  virtual void setBeginThrush(bool value) { beginThrush_ = value; }
  virtual float getHalfThrushDelay() const { return halfThrushDelay_; }
  virtual void setHalfThrushDelay(float value) { halfThrushDelay_ = value; }

  // Enters the following step (wrapping to 0) and arms that step's timer.
  void nextStep();

 private:
  int step_ = 0;
  int currentPunchTimes_ = 0;
  float currentRestPunchDelay_ = 0;
  float currentDiveDelay_ = 0;
  bool beginThrush_ = true;
  float halfThrushDelay_ = 0;
};
