// One finger (or the mouse) on the screen: its id and its locations in design coordinates.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Touch : public Ref {
 public:
  static Touch* create(int id, Vec2 location);

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // A move: the old location becomes the previous one.
  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  Touch() = default;
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace engine
