/*
 * Builds the "char" face from the given animations, adds it to the object and appends its state
 * names to the list.
 */
#include "game/objects/AnimatedObject.h"

#include "game/visuals/Face.h"

void AnimatedObject::initFaces(const std::string& key, const AnimationList& animations) {
  key_ = key;
  Face* face = Face::create();
  face->setName("char");
  face->initFaceForKey(key, animations);
  face->setAnchorPoint(engine::Vec2(0.5f, 0));
  addFace(face);
  for (const auto& entry : face->getStates()) listStates_.push_back(entry.first);
}
