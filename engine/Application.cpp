/*
 * Ties the game's delegate, the installed backend and the director together: a frame is the launch
 * if still due, then input, frame size, drawing and present, in that order. runFrames() and run()
 * repeat that step until it reports the end or the count is reached, and without a backend the
 * director still draws.
 */
#include "engine/Application.h"

#include "engine/Director.h"

namespace engine {
namespace {
Application* g_instance = nullptr;
}  // namespace

Application* Application::getInstance() { return g_instance; }

Application::Application() { g_instance = this; }

Application::~Application() {
  // A newer application may have taken the slot; it stays registered.
  if (g_instance == this) g_instance = nullptr;
  if (backend_) {
    AudioPlayer::setInstance(nullptr);
    Analytics::setInstance(nullptr);
    Director::getInstance().setRenderer(nullptr);
  }
}

bool Application::openURL(const std::string& command) {
  return backend_ ? backend_->getHostShell().openURL(command) : false;
}

void Application::setBackend(Backend* backend) {
  backend_ = backend;
  Director& director = Director::getInstance();
  if (!backend) {
    director.setRenderer(nullptr);
    AudioPlayer::setInstance(nullptr);
    Analytics::setInstance(nullptr);
    return;
  }
  director.setRenderer(&backend->getRenderer());
  director.setFrameSize(backend->getFrameSize());
  AudioPlayer::setInstance(&backend->getAudioPlayer());
  Analytics::setInstance(&backend->getAnalytics());
}

bool Application::launch() {
  if (launched_) return true;
  // Set before the hook runs, so a launch() call from inside it returns at once.
  launched_ = true;
  return applicationDidFinishLaunching();
}

bool Application::stepFrame() {
  if (!launched_) launch();
  Director& director = Director::getInstance();
  if (backend_ && !backend_->pollEvents()) return false;
  // Read again each frame, after the events, so a resize counts for this very drawing.
  if (backend_) director.setFrameSize(backend_->getFrameSize());
  if (!background_) director.drawFrame(float(director.getAnimationInterval()));
  if (backend_) backend_->present();
  return !director.isEnded();
}

int Application::runFrames(int frames) {
  int ran = 0;
  while (ran < frames) {
    // Counted before the step, so the frame that ends the game is included.
    ++ran;
    if (!stepFrame()) break;
  }
  return ran;
}

int Application::run() {
  if (!launch()) return 1;
  Director& director = Director::getInstance();
  while (stepFrame()) {
    if (backend_) backend_->waitForNextFrame(director.getAnimationInterval());
  }
  return 0;
}

void Application::enterBackground() {
  if (background_) return;
  background_ = true;
  applicationDidEnterBackground();
}

void Application::enterForeground() {
  if (!background_) return;
  background_ = false;
  applicationWillEnterForeground();
}

}  // namespace engine
