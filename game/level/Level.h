// The running level: the hero, the enemies, the projectiles, the boss and its creeps, the
// checkpoint stops and the play area, the camera offset, the play time and the score.
//
// The game model owns the level: it builds it with the level number, calls `loadMap` at once and
// then `update(dt)` once per frame while the level is played, won or lost; it reads the result from
// the hero (`Man::isDead`, `Man::isDisappear`) and the boss (`getBoss()->getHP() == 0`). The level
// owns everything it lists (one reference per element) and each single object it keeps.
//
// The member functions are defined by topic:
//   Level.cpp            record, loading, checkpoints and camera
//   LevelWaves.cpp       the enemy waves built at load time
//   LevelStep.cpp        the frame step
//   LevelMan.cpp         the hero's frame
//   LevelZombie.cpp      an enemy's frame
//   LevelDamage.cpp      where blows and projectiles land
//   LevelBoss*.cpp       the boss routines, the boss's first creeps and their replacements
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "game/objects/RefVector.h"

class AnimatedObject;
class Man;
class RectBody;
class SpawnPoint;
class TheShot;
class Zombie;

class Level : public engine::Ref {
 public:
  explicit Level(int level);
  ~Level() override;

  virtual int getLevel() const;
  virtual int getStar() const;
  virtual Man* getMan() const;
  virtual std::vector<float>* getStops();
  virtual RefVector<SpawnPoint>* getSpawnPoints();
  // Handing the list out for change makes the level list its awake enemies afresh.
  virtual RefVector<Zombie>* getZombies();
  const RefVector<Zombie>& zombieList() const { return zombies; }
  // The enemies not asleep (Zombie::isDormant), in the order of `zombies`: the only ones a frame
  // moves or draws, and every called one is among them. Listed again only after a change to
  // `zombies` or to an enemy's sleep; valid until the next such change.
  const std::vector<Zombie*>& getAwakeZombies() {
    if (awakeStale) listAwakeZombies();
    return awakeZombies;
  }
  virtual RefVector<TheShot>* getShots();
  virtual RectBody* getEndZoneBody() const;
  virtual void setEndZoneBody(RectBody* body);
  virtual Zombie* getBoss() const;
  virtual RefVector<Zombie>* getBossCreep();
  virtual void setBossCreep(const RefVector<Zombie>& creeps);
  virtual float getBlockLeft() const;
  virtual float getBlockRight() const;
  virtual float getBlockUp() const;
  virtual float getBlockDown() const;
  virtual float getAirX() const;
  virtual int getCurrentCheckPoint() const;
  virtual bool isReachCheckPoint() const;
  virtual void setReachCheckPoint(bool reached);
  virtual float getGameTime() const;
  virtual void setGameTime(float seconds);
  virtual int getScore() const;
  virtual void setScore(int score);

  // Reads the level file and builds the hero, the boss, the enemies, the play area and the camera.
  void loadMap();
  // Builds the enemies of every spawn point (hidden, not called).
  void callEnemies();
  // Builds the boss's first creeps.
  void loadCreepForBoss();
  // The exit rectangle, ending at the last stop; nothing when the level has no stops.
  void createEndzone(engine::Size size);
  // Opens the next checkpoint and starts the camera scroll towards the hero.
  void nextCheckPoint();
  // Calls and shows the enemies of the open checkpoint.
  void callEnemiesAtCheckPoint();

  // One frame of the level.
  void update(float dt);

  void updateMan(float dt);
  void updateZombie(Zombie* zombie, float dt, bool isCreep);
  // Lands a blow or a projectile: kind 1 hero punch, 2 enemy/creep/boss blow, 3 projectile, 4 dive.
  void registerDamage(RectBody* range, AnimatedObject* attacker, int kind);

  // The boss routines, one per boss type ("boss1" and unknown names use updateBoss).
  void updateBoss(float dt);
  void updateBoss2(float dt);
  void updateBoss3(float dt);
  void updateBoss4(float dt);
  void updateBoss5(float dt);
  // Replaces each creep of `deleted` (in order) by a fresh one entering from further out, fires
  // EVENT_CREEP_RESPAWNED for it and takes the old one out of `bossCreep`. Called by the frame step
  // after every creep has run.
  void respawnCreeps(const std::vector<Zombie*>& deleted);

  // Boss levels (every fourth) have no exit and no checkpoint-cleared signal.
  bool isBossLevel() const { return (level & 3) == 0; }

 private:
  // Ends a waiting enemy's sleep (Zombie::isDormant): faces placed, animations running.
  void wake(Zombie& zombie);
  void listAwakeZombies();
  // Camera and checkpoint rules of the frame step.
  void placeCamera();
  void followCamera(float oldX, float newX, float dt);
  void checkReachCheckPoint();
  void checkCheckPointCleared();
  void checkExit();
  void endWalkIn();
  void drainFrenzy(float dt);
  void runEnemies(float dt);
  void runBoss(float dt);
  void runCreeps(float dt);
  void moveShots(float dt);

  void createBoss(int type, engine::Vec2 filePosition);
  void createHero();

  // Damage resolution by kind.
  void heroHits(RectBody* range, int kind);
  void heroHitsList(RectBody* range, int kind, const RefVector<Zombie>& victims);
  bool hitHero(RectBody* range, AnimatedObject* attacker, float strength);
  float heroDamageTo(float vitality, int kind) const;
  void gainAP(float damage);
  void gainScore();

  void fireShot(Zombie* shooter);

  int level;
  int star = 0;
  engine::Ptr<Man> man;
  std::vector<float> stops;
  RefVector<SpawnPoint> spawnPoints;
  RefVector<Zombie> zombies;
  RefVector<Zombie> enemyScan;  // runEnemies' copy of the awake enemies, empty between frames
  std::vector<Zombie*> awakeZombies;  // not owning: every one is also in `zombies`
  bool awakeStale = true;
  RefVector<TheShot> shotScan;  // moveShots' copy of `shots`, likewise
  RefVector<TheShot> shots;
  engine::Ptr<RectBody> endZoneBody;
  engine::Ptr<Zombie> boss;
  RefVector<Zombie> bossCreep;
  float blockLeft = 0;
  float blockRight = 0;
  float blockUp = 0;
  float blockDown = 0;
  float airX = 0;
  int currentCheckPoint = 0;
  bool reachCheckPoint = false;
  float gameTime = 0;
  int score = 0;
  float targetAirX = 0;  // 0: no camera scroll in progress

  // Reused every enemy frame: the box beside the hero an enemy steers for.
  engine::Ptr<RectBody> approachBox;
};
