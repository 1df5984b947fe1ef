// The game-flow handler: turns every event that reaches the controller into scene changes,
// game-model calls, saved options and host-shell commands, and finally its sound.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "game/app/GameHandler.h"

class AbstractScene;

class BusinessHandler : public GameHandler {
 public:
  BusinessHandler();
  ~BusinessHandler() override;

  void processEvent(GameEvent* event) override;
  void processSoundEvent(GameEvent* event);

  // The share payload of the Facebook button (five fields joined by ":break:").
  std::string buildSharePayload() const;

 private:
  using Route = void (BusinessHandler::*)(GameEvent*);
  static Route routeFor(int code);
  static Route soundFor(int code);

  // Routes, one per listed code.
  void onStart(GameEvent*);
  void onLevelStarted(GameEvent*);
  void onStickMoved(GameEvent* event);
  void onStickReleased(GameEvent*);
  void onCheckpointCleared(GameEvent*);
  void onEndZoneSize(GameEvent* event);
  void onPunchPressed(GameEvent*);
  void onJumpPressed(GameEvent*);
  void onHeroDead(GameEvent*);
  void onOpenChapters(GameEvent*);
  void onLevelChosen(GameEvent* event);
  void onOpenTitle(GameEvent*);
  void onQuitLevel(GameEvent*);
  void onPause(GameEvent*);
  void onResume(GameEvent*);
  void onSfxToggled(GameEvent* event);
  void onMusicToggled(GameEvent* event);
  void onShareFacebook(GameEvent*);
  void onShareTwitter(GameEvent*);
  void onRate(GameEvent*);
  void onGameCompleted(GameEvent*);
  void onLevelWon(GameEvent*);

  // Sounds, one per listed code.
  void soundTitleMusic(GameEvent*);
  void soundLevelMusic(GameEvent*);
  void soundCheckpoint(GameEvent*);
  void soundPunch(GameEvent*);
  void soundHit(GameEvent* event);
  void soundFrenzy(GameEvent*);
  void soundLanded(GameEvent*);

  // Scene changes.
  enum class CleanUp { Step, Full };
  void cleanUpRunningScene(CleanUp cleanUp);
  // Connects the scene, stops the running scene's step, fades over to the new scene and
  // schedules its step.
  void installScene(AbstractScene* scene, const char* screenName, bool stepCleanUp);
  // Codes 14 and 30: the running scene is fully cleaned up first, then a new game scene.
  AbstractScene* restartGameScene();
  void advertisementCheck(AbstractScene* newGameScene);

  void sendToShell(const std::string& command);
  void markShared();

  // The running level's hero and level (game/app/BusinessHandlerLevel.cpp); nothing happens
  // while no level runs.
  void heroRun(float speed, float angle);
  void heroPunch();
  void heroJump();
  bool heroIsNewPunch() const;
  int heroCurrentPunch() const;
  bool isHero(const void* object) const;
  void levelNextCheckPoint();
  void levelCreateEndzone(engine::Size size);
};
