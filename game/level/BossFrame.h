// One frame of a boss routine: the pieces the five boss routines share.
//
// The second to fifth bosses run one skeleton per frame (object step, depth clamp, move vector,
// the current step of their phase record, the movement rule, shadow and animation); the first
// boss borrows only the depth clamp and the bullet. A BossFrame lives for one call of a boss
// routine and holds that frame's working values.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ptr.h"

class Level;
class Man;
class RectBody;
class Zombie;

class BossFrame {
 public:
  // Fists before scale, by boss type ("boss2" … "boss5"); zero for any other type.
  static engine::Size fistSizeFor(const std::string& type);

  // Depth clamp to the street's band: whether the boss was pushed back from the far edge, and
  // whether it was pushed back at all.
  struct Clamp {
    bool atFar = false;
    bool atEdge = false;
  };
  static Clamp clampToStreet(Level& level, Zombie& boss);

  // Fires a boss bullet of `kind` from `muzzle` pixels in front of the boss, at 300 px/s.
  static void fireShot(Level& level, Zombie& boss, int kind, float muzzle);

  // Takes the boss's object step and reads the frame's values (skeleton steps 1 to 3). The level
  // keeps the boss and the hero alive for the whole frame.
  BossFrame(Level& level, float dt);

  Level& level() const { return level_; }
  Zombie& boss() const { return *boss_; }
  Man& hero() const { return *hero_; }
  float dt() const { return dt_; }
  engine::Vec2 delta() const { return d_; }
  float fistWidth() const { return fistWidth_; }
  float fistHeight() const { return fistHeight_; }
  // Half the boss's and half the hero's width: the boss is in reach along the street within it.
  float reachX() const { return reachX_; }
  bool isDead() const;

  // Turns the boss to the hero (toward = true) or its back on him; a hero straight above or below
  // leaves the facing as it is.
  void turnToHero(bool toward = true);
  // A box of the given size centred at the boss's position + offset, hurting the hero.
  void hurtHeroWith(float width, float height, engine::Vec2 offset);

  void setAnimation(const char* name) { animation_ = name; }
  // The face keeps its running state this frame.
  void keepAnimation() { animation_ = nullptr; }
  void stopMoving() { speed_ = 0; }
  void halveSpeed() { speed_ *= 0.5f; }
  void skipMovement() { moveSkipped_ = true; }
  // Sets the velocity from a move vector and this frame's speed.
  void moveAlong(engine::Vec2 m);

  // Step 0 of the second to fifth bosses: a three-punch series, then nextStep.
  template <class State>
  void punchSeries(State& state);
  // A rest step on the delay read and written through `get`/`set`.
  template <class State>
  void rest(State& state, float (State::*get)() const, void (State::*set)(float));
  // The spin of the second and fifth bosses, hurting with a box of `box` size standing on the
  // boss's position.
  template <class State>
  void spin(State& state, engine::Size box);

  // Movement rule (unless skipped), shadow and animation state (skeleton steps 5 and 6).
  void finish();

 private:
  // Both return true when their move is over.
  bool punchStep(int& punchTimes);
  bool spinStep(float& rotateDelay, engine::Size box);

  Level& level_;
  Zombie* boss_;  // kept alive by the level
  Man* hero_;     // kept alive by the level
  float dt_;
  engine::Vec2 d_;
  float speed_ = 0;
  float fistWidth_ = 0;
  float fistHeight_ = 0;
  float reachX_ = 0;
  const char* animation_ = "idle";
  bool moveSkipped_ = false;
};

template <class State>
void BossFrame::punchSeries(State& state) {
  int punchTimes = state.getCurrentPunchTimes();
  const bool done = punchStep(punchTimes);
  state.setCurrentPunchTimes(punchTimes);
  if (done) state.nextStep();
}

template <class State>
void BossFrame::rest(State& state, float (State::*get)() const, void (State::*set)(float)) {
  setAnimation("idle");
  float delay = (state.*get)();
  if (delay <= 0) return;
  delay -= dt_;
  (state.*set)(delay);
  stopMoving();
  if (delay <= 0) state.nextStep();
}

template <class State>
void BossFrame::spin(State& state, engine::Size box) {
  float rotateDelay = state.getCurrentRotateDelay();
  const bool done = spinStep(rotateDelay, box);
  state.setCurrentRotateDelay(rotateDelay);
  if (done) state.nextStep();
}
