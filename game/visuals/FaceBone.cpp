/*
 * Builds the autoreleased skeletal face and records which animation it was last asked to play,
 * counting a start for each change of name.
 */
#include "game/visuals/FaceBone.h"

#include <utility>

FaceBone::FaceBone(std::string skeletonFile, std::string atlasFile, float scale)
    : Face(true), skeletonFile_(std::move(skeletonFile)), atlasFile_(std::move(atlasFile)) {
  setScale(scale);
}

FaceBone* FaceBone::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
  auto* face = new FaceBone(skeletonFile, atlasFile, scale);
  face->init();
  face->autorelease();
  return face;
}

void FaceBone::setAnimation(const std::string& name, bool loop, int /*track*/) {
  // The name alone decides: a repeated name with another loop flag keeps the old flag.
  if (name == animationName_) return;
  animationName_ = name;
  animationLoop_ = loop;
  ++animationStarts_;
}
