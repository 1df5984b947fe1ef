// The --autoplay bot. It reads the running level every frame and answers with the events the
// on-screen controls fire (stick angle, stick release, punch, jump); it never touches game state.
//
// Its plan, in order of urgency: keep out of the row of an oncoming shot or vehicle; otherwise pick
// the nearest enemy that can be hit, stand beside it on its row facing it and punch in combos,
// diving onto it when it is far; with nobody left, walk on to the next stop and out of the exit.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "game/runner/ScriptedInput.h"

class Body;
class Level;
class Man;
class Zombie;

class AutoPlayer {
 public:
  // This frame's events; valid until the next call.
  const std::vector<ScriptedInput>& decide(long frame);

 private:
  struct Target {
    const Zombie* enemy = nullptr;
    engine::Vec2 position;
  };
  // What the bot's questions need of one enemy, read once a frame: the same few called enemies
  // are asked about several times.
  struct Enemy {
    const Zombie* zombie = nullptr;  // nullptr: no such enemy
    const Body* body = nullptr;
    engine::Vec2 position;
    float hp = 0;
    bool called = false;
    bool deleted = false;
    bool drive = false;
    float vx = 0;             // a vehicle's speed along the street
    float rows = 0;           // with a body and health: rows between it and the hero
    float ahead = 0;          // and when that is few: how far the hero stands in front of it
    bool swinging = false;    // in its "attack" state, near enough for a dodge to matter
  };

  void play(Level& level, const Man& man);
  void look(Level& level);
  void see(Enemy& enemy, const Zombie& zombie, bool called);
  // A row to step into when a shot or a vehicle comes along the hero's row; false when safe.
  bool findDodge(Level& level, float& dodgeY);
  bool swingAboutToLand() const;
  static bool isClear(const std::vector<float>& threatRows, float y);
  Target chooseTarget(Level& level) const;
  // True when the boss's moves decide this frame's input (the hero keeps out of its way).
  bool avoidBoss(Level& level);
  // Beyond where the hero may walk, with no strike possible from the edge.
  static bool outOfReach(float left, float right, engine::Vec2 p);
  bool outOfReach(Level& level, engine::Vec2 p) const;
  void attack(Level& level, const Man& man, const Target& target);
  // How far along the street a strike from the near edge lands, where to stand, and how many
  // rows above the edge the enemy may be.
  struct EdgeReach {
    float nearest, farthest, spot, rows;
  };
  void attackFromEdge(Level& level, const Man& man, engine::Vec2 enemy, const EdgeReach& reach);
  void walkOn(Level& level);

  void steer(float angle);
  void steerTo(engine::Vec2 from, engine::Vec2 to);
  void release();
  void punch();
  void jump();
  void fire(int code, float argument = -1.0f);

  std::vector<ScriptedInput> out_;
  // This frame's called street enemies, in the level's order: every question the bot asks about
  // street enemies is about called ones, and most of a level's enemies wait uncalled.
  std::vector<Enemy> called_;
  std::vector<Enemy> creeps_;  // this frame's boss creeps, in the level's order
  Enemy boss_;
  int vehicles_ = 0;  // called vehicles with a body this frame
  int swingers_ = 0;  // enemies whose Enemy::swinging is set this frame
  bool bossStalls_ = false;  // a boss that never comes level with the near edge of the street
  bool bossSpins_ = false;
  engine::Vec2 at_;  // the hero's position this frame
  std::vector<float> threatRows_;  // findDodge's, kept to spare an allocation a frame
  long frame_ = 0;
  bool stickHeld_ = false;
  float stickAngle_ = 0;
  float stickCos_ = 1, stickSin_ = 0;  // of stickAngle_
  long lastPunchFrame_ = -100;
  bool airborne_ = false;
  // Progress watch: when the hero has not moved for a while although the bot steers, it jumps.
  engine::Vec2 lastPosition_;
  long stillFrames_ = 0;
  long pausedFrames_ = 0;
  // The enemy engaged and the side it is struck from; compared with live objects, never followed.
  const Zombie* target_ = nullptr;
  bool fromLeft_ = true;
  bool strictSide_ = false;  // this frame, strike only from the side of fromLeft_
  float rowOffset_ = 0;      // this frame, strike from this far off the enemy's row
  // The boss's rest after its punch series, counted so the hero leaves before its special move.
  bool bossSwung_ = false;
  long bossRestFrames_ = 0;
  // The escape row chosen for the danger in progress.
  bool dodging_ = false;
  float dodgeThreatY_ = 0;
  float dodgeY_ = 0;
};
