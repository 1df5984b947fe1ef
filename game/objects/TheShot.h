// A projectile fired at the hero: a bullet, a boss's bullet or a laser beam. The kind fixes the
// damage and how high above its body the picture flies; the shooter sets where it starts, its
// facing and its speed, and the level moves it, tests it against the hero and removes it.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "game/objects/AnimatedObject.h"
#include "game/objects/RectBody.h"

class TheShot final : public AnimatedObject {
 public:
  // Every projectile takes its animations from this key.
  static constexpr const char* kAnimationKey = "fx";

  TheShot(int type, engine::Vec2 pos);
  ~TheShot() override;
  // Autoreleased: the owner takes the reference it keeps.
  static TheShot* create(int type, engine::Vec2 pos);

  virtual float getStrength() const { return strength_; }
  virtual void setStrength(float value) { strength_ = value; }
  virtual engine::Vec2 getOoVector() const { return ooVector_; }
  virtual void setOoVector(engine::Vec2 value) { ooVector_ = value; }
  virtual int getType() const { return type_; }
  virtual engine::Vec2 getPos() const { return pos_; }
  virtual RectBody* getRangeAttack() const { return rangeAttack_.get(); }
  virtual engine::Vec2 getShotOOVector() const { return shotOOVector_; }
  virtual void setShotOOVector(engine::Vec2 value) { shotOOVector_ = value; }

  // The shadow face, the body (the shadow frame's size) and the hurting area.
  void initBody();
  // The "char" face lifted by shotOOVector, in state "idle".
  void initFaces(const std::string& key, const AnimationList& animations) override;

 private:
  float strength_ = 0;
  engine::Vec2 ooVector_;
  int type_;
  engine::Vec2 pos_;
  engine::Ptr<RectBody> rangeAttack_;
  engine::Vec2 shotOOVector_;
};
