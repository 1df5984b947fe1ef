// One entry of the animation catalogue: a state name the game knows and whether an animation
// registered under it repeats.
#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"

class FaceState : public engine::Ref {
 public:
  FaceState(std::string stateName, bool loop) : stateName_(std::move(stateName)), loop_(loop) {}
  ~FaceState() override = default;

  virtual const std::string& getStateName() const { return stateName_; }
  virtual void setStateName(const std::string& value) { stateName_ = value; }
  virtual bool isLoop() const { return loop_; }
  virtual void setLoop(bool value) { loop_ = value; }

 private:
  std::string stateName_;
  bool loop_;
};
