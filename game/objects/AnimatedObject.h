// An object whose "char" face is built from its kind's animation file, with the names of the
// states that face knows. The hero, the enemies and the projectiles derive from it.
#pragma once

#include <string>
#include <vector>

#include "game/objects/Obj.h"
#include "game/visuals/AnimationCatalogue.h"

class AnimatedObject : public Obj {
 public:
  AnimatedObject() = default;
  ~AnimatedObject() override = default;

  virtual const std::vector<std::string>& getListStates() const { return listStates_; }
  virtual void setListStates(const std::vector<std::string>& value) { listStates_ = value; }

  // Builds the "char" face (anchored at its bottom centre) from "ani-<key>.plist". Subclasses
  // call it first, then add their own states.
  virtual void initFaces(const std::string& key, const AnimationList& animations);

  const std::string& getKey() const { return key_; }

 private:
  std::vector<std::string> listStates_;
  std::string key_;
};
