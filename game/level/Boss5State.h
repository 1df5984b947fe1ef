// Phase record of the fifth boss: punch series, rest, spin, rest, volley, rest.
#pragma once

#include "engine/Ref.h"

// Owned by its boss (Zombie::initBody); the boss routine reads and writes it every frame.
class Boss5State : public engine::Ref {
 public:
  static constexpr int kLastStep = 5;

  Boss5State() = default;
  // Autoreleased: the owner takes the reference it keeps.
  static Boss5State* create();

  virtual int getStep() const { return step_; }
  virtual void setStep(int value) { step_ = value; }
  virtual int getCurrentPunchTimes() const { return currentPunchTimes_; }
  virtual void setCurrentPunchTimes(int value) { currentPunchTimes_ = value; }
  virtual float getCurrentRestPunchDelay() const { return currentRestPunchDelay_; }
  virtual void setCurrentRestPunchDelay(float value) { currentRestPunchDelay_ = value; }
  virtual float getCurrentRotateDelay() const { return currentRotateDelay_; }
  virtual void setCurrentRotateDelay(float value) { currentRotateDelay_ = value; }
  virtual float getCurrentRestRotateDelay() const { return currentRestRotateDelay_; }
  virtual void setCurrentRestRotateDelay(float value) { currentRestRotateDelay_ = value; }
  virtual int getCurrentFireTimes() const { return currentFireTimes_; }
  virtual void setCurrentFireTimes(int value) { currentFireTimes_ = value; }
  virtual float getCurrentRestFireDelay() const { return currentRestFireDelay_; }
  virtual void setCurrentRestFireDelay(float value) { currentRestFireDelay_ = value; }

  // Enters the following step (wrapping to 0) and arms that step's timer.
  void nextStep();

 private:
  int step_ = 0;
  int currentPunchTimes_ = 0;
  float currentRestPunchDelay_ = 0;
  float currentRotateDelay_ = 0;
  float currentRestRotateDelay_ = 0;
  int currentFireTimes_ = 0;
  float currentRestFireDelay_ = 0;
};
