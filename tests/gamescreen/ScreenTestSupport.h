// Shared set-up of the game-screen tests: a headless director with a wide screen (so layouts
// that forget the real width show up), a recorder of the events a scene fires, and a host scene.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "engine/ReleasePool.h"
#include "game/app/DataEvent.h"
#include "game/app/GameEvent.h"
#include "game/app/GameEventListener.h"
#include "game/app/View.h"
#include "game/model/GameModel.h"
#include "game/screens/AbstractScene.h"

namespace screentest {

// 1136 × 640 frame pixels: a visible design size of 568 × 320.
inline constexpr float kWidth = 568;
inline constexpr float kHeight = 320;

struct Recorded {
  int code;
  float argumentFloat;
  engine::Vec2 argumentPoint;
};

// Listens to a View and keeps every event it fires, in order.
class EventRecorder : public engine::Ref {
 public:
  static EventRecorder* create() {
    auto* recorder = new EventRecorder();
    recorder->autorelease();
    return recorder;
  }

  void listenTo(View* view) {
    auto* listener = GameEventListener::create();
    listener->setHandlerObject(this);
    listener->setHandlerFunction(gameEventHandler(&EventRecorder::onEvent));
    view->addEventListener(listener);
  }

  void onEvent(GameEvent* event) {
    Recorded entry{event->getEventCode(), 0, engine::Vec2()};
    if (auto* data = dynamic_cast<DataEvent*>(event)) {
      entry.argumentFloat = data->getArgumentFloat();
      entry.argumentPoint = data->getArgumentPoint();
    }
    events.push_back(entry);
  }

  std::vector<int> codes() const {
    std::vector<int> out;
    for (const Recorded& entry : events) out.push_back(entry.code);
    return out;
  }
  void clear() { events.clear(); }

  std::vector<Recorded> events;
};

// An empty scene to host overlays under test.
class HostScene : public AbstractScene {
 public:
  HostScene() = default;
};

// A fresh directory for the files the game copies and writes, so tests never touch the user's;
// it goes when the test program ends.
inline std::string makeWritableDirectory() {
  static std::string made;
  char pattern[] = "/tmp/brawlvex-screens-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) return "./";
  made = dir;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
  return made + "/";
}

// Resets the director to a clean wide screen and tells the game model its size. The model is
// built first so that the reset also drops its per-frame step: tests drive its state by hand.
inline void resetScreen() {
  static const std::string writable = makeWritableDirectory();
  engine::FileUtils::getInstance().setWritablePath(writable);
  GameModel* model = GameModel::getInstance();
  engine::Input::getInstance().cancelAllTouches();
  engine::Director& director = engine::Director::getInstance();
  director.reset();
  director.setFrameSize(engine::Size(1136, 640));
  director.setDesignResolutionSize(480, 320, engine::Director::ResolutionPolicy::FIXED_HEIGHT);
  model->setDisplayResolutionSize(director.getVisibleSize());
}

// One frame of `seconds` (the pool is drained at its end).
inline void step(float seconds = 1.0f / 60) { engine::Director::getInstance().drawFrame(seconds); }

// Runs frames of 1/60 s until `seconds` have passed.
inline void advance(float seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5f);
  for (int i = 0; i < frames; ++i) step();
}

}  // namespace screentest
