// A skeletal face: a face variant fed by a skeleton file and an atlas file. No skeletal runtime is
// linked into the game; this keeps what the game relies on: which animation plays, started again
// only when a different name is asked for. The object step places it from the body without the
// offset vector, takes the body's visible flag and never mirrors it.
#pragma once

#include <string>

#include "game/visuals/Face.h"

class FaceBone final : public Face {
 public:
  // Autoreleased.
  static FaceBone* create(const std::string& skeletonFile, const std::string& atlasFile, float scale);

  // Does nothing when name is the animation already playing; the track is not used.
  void setAnimation(const std::string& name, bool loop, int track);

  const std::string& getAnimationName() const { return animationName_; }
  bool isAnimationLoop() const { return animationLoop_; }
  // How many times an animation was (re)started, for checks of the name rule.
  int getAnimationStarts() const { return animationStarts_; }
  const std::string& getSkeletonFile() const { return skeletonFile_; }
  const std::string& getAtlasFile() const { return atlasFile_; }

 protected:
  FaceBone(std::string skeletonFile, std::string atlasFile, float scale);

 private:
  std::string skeletonFile_;
  std::string atlasFile_;
  std::string animationName_;
  bool animationLoop_ = false;
  int animationStarts_ = 0;
};
