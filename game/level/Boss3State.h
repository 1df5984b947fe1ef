// Phase record of the third boss: punch series, rest, dash, rest, block.
#pragma once

#include "engine/Ref.h"

// Owned by its boss (Zombie::initBody). Damage resolution reads the step: the boss is shielded
// while it blocks (kBlockStep).
class Boss3State : public engine::Ref {
 public:
  static constexpr int kLastStep = 4;
  static constexpr int kBlockStep = 4;

  Boss3State() = default;
  // Autoreleased: the owner takes the reference it keeps.
  static Boss3State* create();

  virtual int getStep() const { return step_; }
  virtual void setStep(int value) { step_ = value; }
  virtual int getCurrentPunchTimes() const { return currentPunchTimes_; }
  virtual void setCurrentPunchTimes(int value) { currentPunchTimes_ = value; }
  virtual float getCurrentRestPunchDelay() const { return currentRestPunchDelay_; }
  virtual void setCurrentRestPunchDelay(float value) { currentRestPunchDelay_ = value; }
  virtual float getCurrentPinkMeter() const { return currentPinkMeter_; }
  virtual void setCurrentPinkMeter(float value) { currentPinkMeter_ = value; }
  virtual float getCurrentRestPinkDelay() const { return currentRestPinkDelay_; }
  virtual void setCurrentRestPinkDelay(float value) { currentRestPinkDelay_ = value; }
  virtual float getCurrentDefendDelay() const { return currentDefendDelay_; }
  virtual void setCurrentDefendDelay(float value) { currentDefendDelay_ = value; }

  // Enters the following step (wrapping to 0) and arms that step's timer.
  void nextStep();

 private:
  int step_ = 0;
  int currentPunchTimes_ = 0;
  float currentRestPunchDelay_ = 0;
  float currentPinkMeter_ = 0;
  float currentRestPinkDelay_ = 0;
  float currentDefendDelay_ = 0;
};
