// The hero: his statistics and timers, and his own decisions (the next punch of the combo, when a
// jump may start, where the stick moves him, being hurt or knocked out, the shrinking shadow).
// The level drives him every frame; the event handler calls run, jump and punch.
#pragma once

#include <string>

#include "engine/Ptr.h"
#include "game/objects/AnimatedObject.h"
#include "game/objects/CharacterParts.h"
#include "game/objects/RectBody.h"
#include "game/objects/RefVector.h"
#include "game/objects/ThePoint.h"

class Man final : public AnimatedObject {
 public:
  // currentDelayPunching while an aerial attack runs; targetJumpHeight while not jumping.
  static constexpr float kAerialAttack = -1;
  static constexpr float kNotJumping = -1;
  static constexpr int kComboLength = 5;

  Man();
  ~Man() override;
  // Autoreleased: the owner takes the reference it keeps.
  static Man* create();

  virtual int getCurrentPunch() const { return currentPunch_; }
  virtual void setCurrentPunch(int value) { currentPunch_ = value; }
  virtual float getCurrentDelayPunching() const { return currentDelayPunching_; }
  virtual void setCurrentDelayPunching(float value) { currentDelayPunching_ = value; }
  virtual float getCurrentDelayToNextPunch() const { return currentDelayToNextPunch_; }
  virtual void setCurrentDelayToNextPunch(float value) { currentDelayToNextPunch_ = value; }
  virtual float getCurrentDelayHurting() const { return currentDelayHurting_; }
  virtual void setCurrentDelayHurting(float value) { currentDelayHurting_ = value; }
  virtual float getHalfPunchingTime() const { return halfPunchingTime_; }
  virtual void setHalfPunchingTime(float value) { halfPunchingTime_ = value; }
  virtual float getHP() const { return HP_; }
  virtual void setHP(float value) { HP_ = value; }
  virtual float getMaxHP() const { return maxHP_; }
  virtual void setMaxHP(float value) { maxHP_ = value; }
  virtual float getStrength() const { return strength_; }
  virtual void setStrength(float value) { strength_ = value; }
  virtual float getVitality() const { return vitality_; }
  virtual void setVitality(float value) { vitality_ = value; }
  virtual float getAP() const { return AP_; }
  virtual void setAP(float value) { AP_ = value; }
  virtual float getWP() const { return WP_; }
  virtual void setWP(float value) { WP_ = value; }
  virtual float getCurrentJumpHeight() const { return currentJumpHeight_; }
  virtual void setCurrentJumpHeight(float value) { currentJumpHeight_ = value; }
  virtual float getTargetJumpHeight() const { return targetJumpHeight_; }
  virtual void setTargetJumpHeight(float value) { targetJumpHeight_ = value; }
  virtual float getCurrentElapsedJumpTime() const { return currentElapsedJumpTime_; }
  virtual void setCurrentElapsedJumpTime(float value) { currentElapsedJumpTime_ = value; }
  virtual float getJumpHeight() const { return jumpHeight_; }
  virtual void setJumpHeight(float value) { jumpHeight_ = value; }
  virtual RectBody* getRangeAttack() const { return rangeAttack_.get(); }
  virtual const std::string& getPunchState() const { return punchState_; }
  virtual void setPunchState(const std::string& value) { punchState_ = value; }
  virtual RefVector<ThePoint>* getFallPositions() { return &fallPositions_; }
  virtual void setFallPositions(const RefVector<ThePoint>& value) { fallPositions_ = value; }
  virtual bool isAppear() const { return appear_; }
  virtual void setAppear(bool value) { appear_ = value; }
  virtual bool isDisappear() const { return disappear_; }
  virtual void setDisappear(bool value) { disappear_ = value; }
  virtual bool isKnockOut() const { return knockOut_; }
  virtual void setKnockOut(bool value) { knockOut_ = value; }
  virtual bool isTransformer() const { return transformer_; }
  virtual void setTransformer(bool value) { transformer_ = value; }
  virtual bool isNewPunch() const { return newPunch_; }
  virtual void setNewPunch(bool value) { newPunch_ = value; }

  // The shadow face, the body (twice the shadow frame) and the attack range, and the statistics.
  void initBody();
  // The "char" face in state "idle", plus the frenzy tints "frenzyon" and "frenzyoff".
  void initFaces(const std::string& key, const AnimationList& animations) override;

  // Stick input: speed in pixels per second, angle in radians.
  void run(float speed, float angle);
  void jump();
  void punch();
  void hurt();
  // Falls backwards through four points (x, lift) and stays down for 1.5 s.
  void ko();
  bool isDead() const;
  // Full size on the ground, 0.3 of it at the top of a full jump.
  void updateShadow() { CharacterParts::scaleShadow(*this, currentJumpHeight_, jumpHeight_); }

 private:
  bool ignoresControls() const { return appear_ || disappear_; }

  int currentPunch_ = 0;
  float currentDelayPunching_ = 0;
  float currentDelayToNextPunch_ = 0;
  float currentDelayHurting_ = 0;
  float halfPunchingTime_ = 0;
  float HP_ = 100;
  float maxHP_ = 100;
  float strength_ = 15;
  float vitality_ = 5;
  float AP_ = 0;
  float WP_ = 0;
  float currentJumpHeight_ = 0;
  float targetJumpHeight_ = kNotJumping;
  float currentElapsedJumpTime_ = 0;
  float jumpHeight_ = 130;
  engine::Ptr<RectBody> rangeAttack_;
  std::string punchState_;
  RefVector<ThePoint> fallPositions_;
  bool appear_ = true;
  bool disappear_ = false;
  bool knockOut_ = false;
  bool transformer_ = false;
  bool newPunch_ = true;
};
