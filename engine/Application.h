// The application object: the game derives its delegate from it (launch, background and
// foreground hooks) and reaches the host shell through openURL. It drives frames through the
// installed backend: stepFrame() runs exactly one frame of the director's interval (1/60 s),
// run() loops in real time until the game ends.
#pragma once

#include <string>

#include "engine/Backend.h"

namespace engine {

class Application {
 public:
  // The one application object (the last constructed), or nullptr.
  static Application* getInstance();

  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Delegate hooks.
  virtual bool applicationDidFinishLaunching() { return true; }
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  // Hands a command text to the host shell (recorded by the headless backend).
  bool openURL(const std::string& command);

  // The backend frames go through (not owned). Installing one also installs its renderer, audio
  // player and analytics client and sets the director's frame size.
  void setBackend(Backend* backend);
  Backend* getBackend() const { return backend_; }

  // Calls applicationDidFinishLaunching once; returns its answer.
  bool launch();
  // Polls input, then one director frame of the animation interval (nothing while in the
  // background), then presents. Returns false when the game should stop (director ended or the
  // user closed the window).
  bool stepFrame();
  // Runs up to `frames` frames; returns how many ran.
  int runFrames(int frames);
  // Real-time loop until the game ends; returns the process exit code.
  int run();

  // Focus lost / regained: call the delegate hooks once per change.
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return background_; }

 private:
  Backend* backend_ = nullptr;
  bool launched_ = false;
  bool background_ = false;
};

}  // namespace engine
