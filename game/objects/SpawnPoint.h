// A place in a level where a wave of enemies is prepared: the wave's type number and its position.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

class SpawnPoint : public engine::Ref {
 public:
  SpawnPoint(int type, engine::Vec2 pos) : type_(type), pos_(pos) {}
  ~SpawnPoint() override = default;
  // Autoreleased: the owner takes the reference it keeps.
  static SpawnPoint* create(int type, engine::Vec2 pos) {
    auto* point = new SpawnPoint(type, pos);
    point->autorelease();
    return point;
  }

  virtual int getType() const { return type_; }
  virtual engine::Vec2 getPos() const { return pos_; }

 private:
  int type_;
  engine::Vec2 pos_;
};
