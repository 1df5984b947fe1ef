// The global table of named animations.
#pragma once

#include <map>
#include <string>

#include "engine/Animation.h"
#include "engine/Ptr.h"

namespace engine {

class AnimationCache {
 public:
  static AnimationCache& getInstance();
  // Replaces an earlier animation of the same name. The cache owns one reference.
  void addAnimation(Animation* animation, const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name) { animations_.erase(name); }
  void removeAll() { animations_.clear(); }

 private:
  AnimationCache() = default;
  std::map<std::string, Ptr<Animation>> animations_;
};

}  // namespace engine
