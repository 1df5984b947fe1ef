// Every opponent of the hero: street enemies of some twenty kinds and the five bosses, told apart
// by a type string that selects statistics, attack range, shadow, animation file and, for bosses,
// a phase record. The level runs the behaviour; this class holds the state and the small
// decisions (start a punch or a shot, aim, be hurt, be knocked out).
//
// Zombie(type, pos) is a bare spawn description of the wave tables: a type and a position, with
// no body and no faces.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "game/level/Boss2State.h"
#include "game/level/Boss3State.h"
#include "game/level/Boss4State.h"
#include "game/level/Boss5State.h"
#include "game/objects/AnimatedObject.h"
#include "game/objects/CharacterParts.h"
#include "game/objects/RectBody.h"
#include "game/objects/RefVector.h"
#include "game/objects/ThePoint.h"

class Zombie final : public AnimatedObject {
 public:
  explicit Zombie(const std::string& type);
  Zombie(const std::string& type, engine::Vec2 pos);
  ~Zombie() override;
  // Autoreleased: the owner takes the reference it keeps.
  static Zombie* create(const std::string& type);
  static Zombie* create(const std::string& type, engine::Vec2 pos);

  virtual float getCurrentDelayAiming() const { return currentDelayAiming_; }
  virtual void setCurrentDelayAiming(float value) { currentDelayAiming_ = value; }
  virtual float getCurrentDelayDefending() const { return currentDelayDefending_; }
  virtual void setCurrentDelayDefending(float value) { currentDelayDefending_ = value; }
  virtual float getCurrentDelayPunching() const { return currentDelayPunching_; }
  virtual void setCurrentDelayPunching(float value) { currentDelayPunching_ = value; }
  virtual float getCurrentDelayAfterPunch() const { return currentDelayAfterPunch_; }
  virtual void setCurrentDelayAfterPunch(float value) { currentDelayAfterPunch_ = value; }
  virtual float getCurrentDelayHurting() const { return currentDelayHurting_; }
  virtual void setCurrentDelayHurting(float value) { currentDelayHurting_ = value; }
  virtual float getCurrentDelayGetUp() const { return currentDelayGetUp_; }
  virtual void setCurrentDelayGetUp(float value) { currentDelayGetUp_ = value; }
  virtual float getCurrentDelayToChangeDirection() const { return currentDelayToChangeDirection_; }
  virtual void setCurrentDelayToChangeDirection(float value) { currentDelayToChangeDirection_ = value; }
  virtual float getHP() const { return HP_; }
  virtual void setHP(float value) { HP_ = value; }
  virtual float getMaxHP() const { return maxHP_; }
  virtual void setMaxHP(float value) { maxHP_ = value; }
  virtual float getStrength() const { return strength_; }
  virtual void setStrength(float value) { strength_ = value; }
  virtual float getVitality() const { return vitality_; }
  virtual void setVitality(float value) { vitality_ = value; }
  virtual float getRunVelocity() const { return runVelocity_; }
  virtual void setRunVelocity(float value) { runVelocity_ = value; }
  virtual float getAttackableX() const { return attackableX_; }
  virtual void setAttackableX(float value) { attackableX_ = value; }
  virtual float getAttackableY() const { return attackableY_; }
  virtual void setAttackableY(float value) { attackableY_ = value; }
  virtual float getHalfPunchingTime() const { return halfPunchingTime_; }
  virtual void setHalfPunchingTime(float value) { halfPunchingTime_ = value; }
  virtual float getCurrentJumpHeight() const { return currentJumpHeight_; }
  virtual void setCurrentJumpHeight(float value) { currentJumpHeight_ = value; }
  virtual float getJumpHeight() const { return jumpHeight_; }
  virtual void setJumpHeight(float value) { jumpHeight_ = value; }
  virtual int getCheckPoint() const { return checkPoint_; }
  virtual void setCheckPoint(int value) { checkPoint_ = value; }
  virtual const std::string& getType() const { return type_; }
  virtual engine::Vec2 getPos() const { return pos_; }
  virtual void setPos(engine::Vec2 value) { pos_ = value; }
  // nullptr for a spawn description.
  virtual RectBody* getRangeAttack() const { return rangeAttack_.get(); }
  virtual RefVector<ThePoint>* getFallPositions() { return &fallPositions_; }
  virtual void setFallPositions(const RefVector<ThePoint>& value) { fallPositions_ = value; }
  virtual bool isHurtUp() const { return hurtUp_; }
  virtual void setHurtUp(bool value) { hurtUp_ = value; }
  virtual bool isKnockOut() const { return knockOut_; }
  virtual void setKnockOut(bool value) { knockOut_ = value; }
  virtual bool isCalled() const { return called_; }
  virtual void setCalled(bool value) { called_ = value; }
  virtual bool isAiming() const { return aiming_; }
  virtual void setAiming(bool value) { aiming_ = value; }
  // Waiting for its checkpoint with its faces placed and their animations held: the level
  // skips its steps until it is called (see Level::updateZombie).
  bool isDormant() const { return dormant_; }
  void setDormant(bool value) { dormant_ = value; }
  virtual bool isDeleted() const { return deleted_; }
  virtual void setDeleted(bool value) { deleted_ = value; }
  virtual Boss2State* getBoss2State() const { return boss2State_.get(); }
  virtual void setBoss2State(Boss2State* value) { boss2State_ = value; }
  virtual Boss3State* getBoss3State() const { return boss3State_.get(); }
  virtual void setBoss3State(Boss3State* value) { boss3State_ = value; }
  virtual Boss4State* getBoss4State() const { return boss4State_.get(); }
  virtual void setBoss4State(Boss4State* value) { boss4State_ = value; }
  virtual Boss5State* getBoss5State() const { return boss5State_.get(); }
  virtual void setBoss5State(Boss5State* value) { boss5State_ = value; }
  virtual int getNumPunch() const { return numPunch_; }
  virtual void setNumPunch(int value) { numPunch_ = value; }
  virtual int getBossAction() const { return bossAction_; }
  virtual void setBossAction(int value) { bossAction_ = value; }
  virtual float getCurrentDelayAfterCombo() const { return currentDelayAfterCombo_; }
  virtual void setCurrentDelayAfterCombo(float value) { currentDelayAfterCombo_ = value; }
  virtual float getCurrentDelayAfterSlideX() const { return currentDelayAfterSlideX_; }
  virtual void setCurrentDelayAfterSlideX(float value) { currentDelayAfterSlideX_ = value; }
  virtual float getCurrentDelaySliding() const { return currentDelaySliding_; }
  virtual void setCurrentDelaySliding(float value) { currentDelaySliding_ = value; }
  virtual float getCurrentDelayShooting() const { return currentDelayShooting_; }
  virtual void setCurrentDelayShooting(float value) { currentDelayShooting_ = value; }

  // Type families.
  bool isFireType() const;
  bool isDriveType() const;
  bool isBlockType() const;
  bool isBossType() const;

  // Shadow, body (twice the shadow frame), attack range and statistics by type; a boss also gets
  // its phase record.
  void initBody();
  // The "char" face from "ani-<type>.plist" in state "idle"; boss 4 also gets "thrush",
  // "spawn_down" and "spawn_up".
  void initFaces(const std::string& key, const AnimationList& animations) override;

  void punch();
  void fire();
  void shoot();
  // True at the first call, then at most once in 5 seconds of calls.
  bool aim(float dt);
  void hurt();
  void ko();
  bool isDead() const;
  void updateShadow() { CharacterParts::scaleShadow(*this, currentJumpHeight_, jumpHeight_); }

 private:
  void addBoss4States();

  float currentDelayAiming_ = 0;
  float currentDelayDefending_ = 0;
  float currentDelayPunching_ = 0;
  float currentDelayAfterPunch_ = 0;
  float currentDelayHurting_ = 0;
  float currentDelayGetUp_ = 0;
  float currentDelayToChangeDirection_ = 0;
  float HP_ = 0;
  float maxHP_ = 0;
  float strength_ = 0;
  float vitality_ = 0;
  float runVelocity_ = 0;
  float attackableX_ = 0;
  float attackableY_ = 0;
  float halfPunchingTime_ = 0;
  float currentJumpHeight_ = 0;
  float jumpHeight_ = 50;
  int checkPoint_ = -1;
  struct Families {
    bool fire = false;
    bool drive = false;
    bool block = false;
    bool boss = false;
  };
  static Families familiesOf(const std::string& type);

  std::string type_;
  Families families_;
  engine::Vec2 pos_;
  engine::Ptr<RectBody> rangeAttack_;
  RefVector<ThePoint> fallPositions_;
  bool hurtUp_ = true;
  bool knockOut_ = false;
  bool called_ = false;
  bool aiming_ = false;
  bool deleted_ = false;
  bool dormant_ = false;
  engine::Ptr<Boss2State> boss2State_;
  engine::Ptr<Boss3State> boss3State_;
  engine::Ptr<Boss4State> boss4State_;
  engine::Ptr<Boss5State> boss5State_;
  int numPunch_ = 0;
  int bossAction_ = 0;
  float currentDelayAfterCombo_ = 0;
  float currentDelayAfterSlideX_ = 0;
  float currentDelaySliding_ = 0;
  float currentDelayShooting_ = 0;
};
