// The application delegate: prepares the engine when launching has finished (screen geometry,
// frame rate, sprite sheets, sound preloading), creates the game model, the controller and its
// one handler, and starts the controller, which shows the title scene.
//
// A program drives it like this:
//   AppDelegate app;
//   app.setBackend(&backend);
//   app.launch();                 // runs applicationDidFinishLaunching once
//   app.chooseLevel(3);           // optional: as if level 3 were tapped on level selection
//   while (app.stepFrame()) {}
#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"
#include "engine/Ptr.h"

class BusinessHandler;
class GameController;
class GameHandler;

class AppDelegate : public engine::Application {
 public:
  static constexpr float kDesignWidth = 480;
  static constexpr float kDesignHeight = 320;

  AppDelegate();
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The visible design size for a frame of `frame` pixels (height 320, width by the aspect), and
  // the offset that centres 480 × 320 content in it.
  static engine::Size visibleDesignSize(engine::Size frame);
  static engine::Vec2 centringOffset(engine::Size visible);

  // Fires the level-selection screen's event for level n through the running scene, as a tap on
  // its box would. Returns false when no scene runs yet.
  bool chooseLevel(int n);
  // Installs the gallery scene in place of the running scene.
  void openGallery();

  // Null before launch. Another handler added to the controller sees every event after the
  // game's own handler (the headless trace records them this way).
  GameController* getController() const { return controller.get(); }
  BusinessHandler* getHandler() const { return handler.get(); }
  // A handler added right after the game's own one before the controller starts, so it sees the
  // events of the launch as well. Set before launch; the controller retains it from then on.
  void setLaunchObserver(GameHandler* observer) { launchObserver = observer; }

 private:
  void loadSpriteSheets();
  void preloadSounds();

  engine::Ptr<GameController> controller;  // kept for the life of the process
  engine::Ptr<BusinessHandler> handler;
  GameHandler* launchObserver = nullptr;  // the caller's until launch, then also the controller's
};
