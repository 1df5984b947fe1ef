// The one game-wide state object: the phase of play, the running level, the saved progress, the
// level catalogue and the animation catalogue; the model-side event source; and the per-frame
// step (priority 1) that applies the sound options, runs the sound queue and drives the level.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "game/app/Model.h"

class FaceState;
class Level;
class MapData;
class SavedData;

inline constexpr int GAME_STATE_TRANSIT = 1;
inline constexpr int GAME_STATE_PLAYING = 2;
inline constexpr int GAME_STATE_PAUSED = 3;
inline constexpr int GAME_STATE_MENU = 4;
inline constexpr int GAME_STATE_WON = 5;
inline constexpr int GAME_STATE_DEAD = 6;

// The animation catalogue: the model keeps one reference on each entry.
using AnimationList = std::vector<FaceState*>;

class GameModel : public Model {
 public:
  // The singleton, built on first use (loads both files and the animation catalogue, and schedules
  // the per-frame step). Never destroyed.
  static GameModel* getInstance();
  // Tests and tools only: drops the singleton and its per-frame step, so that the next
  // getInstance() builds a fresh model from the files.
  static void resetInstance();

  static constexpr const char* kSaveFile = "user.dat";
  static constexpr const char* kCatalogueFile = "maps.dat";

  ~GameModel() override;

  virtual bool isFirstRate() const;
  virtual void setFirstRate(bool value);
  virtual engine::Size getDisplayResolutionSize() const;
  virtual void setDisplayResolutionSize(engine::Size size);
  virtual engine::Vec2 getVectorMove() const;
  virtual void setVectorMove(engine::Vec2 offset);
  virtual Level* getCurrentLevel() const;
  virtual void setCurrentLevel(Level* level);
  virtual SavedData* getSavedData() const;
  virtual void setSavedData(SavedData* data);
  virtual MapData* getMapData() const;
  virtual void setMapData(MapData* data);
  virtual int getGameState() const;
  virtual void setGameState(int state);
  virtual int getLevel() const;
  virtual void setLevel(int level);
  virtual const AnimationList& getAnimations() const;
  virtual void setAnimations(const AnimationList& animations);
  virtual int getNumberDead() const;
  virtual void setNumberDead(int count);

  void play(int n);
  void next();
  void replay();
  void quit();
  void pause();
  void resume();
  void transit(float t);
  bool isLastMap() const;
  void updateLevel();
  void updateLastLevelPlayed();
  // True when level n is locked.
  bool checkLevelLock(int n) const;
  // True when level n may be played as far as sharing goes.
  bool checkLevelRequireSocial(int n) const;
  void loadData();
  void save();
  void loadAnimations();

  // The per-frame step, run by the scheduler at priority 1.
  void update(float dt);

 private:
  GameModel();

  // The seam to the running level (game/model/GameModelLevel.cpp): create and load level n as
  // the current level, release it, step it, and read the results the step decides on.
  void createLevel(int n);
  void releaseLevel();
  void stepLevel(float dt);
  bool isHeroDead() const;
  bool isHeroGone() const;
  bool isBossBeaten() const;

  void scheduleStep();
  void applySoundOptions(float dt);
  void fireCode(int code);
  void sendToShell(const char* command);

  bool firstRate = true;
  engine::Size displayResolutionSize;
  engine::Vec2 vectorMove;
  Level* currentLevel = nullptr;   // owned: one reference, from play until next/replay/quit
  SavedData* savedData = nullptr;  // owned
  MapData* mapData = nullptr;      // owned
  int gameState = GAME_STATE_MENU;
  int level = -1;
  AnimationList animations;  // owned: one reference on each entry
  int numberDead = 0;
  float stateTimer = -1.0f;
  float transitTimer = -1.0f;
};
