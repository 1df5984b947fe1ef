// A whole game on the headless backend, in a fresh temporary directory: content assets (a
// catalogue of `levels` entries and a default save) and an empty writable directory.
// Shared by the application, model and screen suites.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "engine/ReleasePool.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/AppDelegate.h"
#include "game/app/Controller.h"
#include "game/app/DataEvent.h"
#include "game/app/GameController.h"
#include "game/app/GameEvent.h"
#include "game/app/GameHandler.h"
#include "game/model/GameModel.h"
#include "game/model/Utils.h"
#include "game/screens/AbstractScene.h"
#include "game/sound/SoundModel.h"

namespace harness {

namespace fs = std::filesystem;

// A catalogue text of n levels; the levels listed in `shareGated` need a share.
inline std::string catalogueJson(int n, const std::vector<int>& shareGated = {}) {
  std::string json = "{\"maps\":[";
  for (int i = 1; i <= n; ++i) {
    bool gated = false;
    for (int g : shareGated) gated = gated || g == i;
    if (i > 1) json += ",";
    json += "{\"name\":\"STREET " + std::to_string(i) + "\",\"requireSocial\":" + (gated ? "1" : "0") + "}";
  }
  return json + "]}";
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Drops every singleton and engine state the game leaves behind.
inline void resetGame() {
  engine::Director::getInstance().reset();
  GameModel::resetInstance();
  SoundModel::resetInstance();
  engine::ReleasePool::current().drain();
}

// A fresh directory pair; points the engine's file utilities at them.
class Files {
 public:
  Files() {
    static int counter = 0;
    root = fs::temp_directory_path() /
           ("brawlvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(content());
    fs::create_directories(data());
    // The test's own assets first; fonts and other built content behind them.
    engine::FileUtils::getInstance().setSearchPaths({content().string() + "/", BRAWLVEX_CONTENT_DIR "/"});
    engine::FileUtils::getInstance().setWritablePath(data().string() + "/");
  }
  ~Files() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path content() const { return root / "content"; }
  fs::path data() const { return root / "data"; }
  // Asset files, scrambled as the content build ships them.
  void setCatalogueAsset(const std::string& json) const { writeBytes(content() / "maps.dat", Utils::encrypt(json)); }
  void setSaveAsset(const std::string& text) const { writeBytes(content() / "user.dat", Utils::encrypt(text)); }
  // The saved file in the writable directory, scrambled.
  void setSavedFile(const std::string& text) const { writeBytes(data() / "user.dat", Utils::encrypt(text)); }
  std::string savedText() const { return Utils::decrypt(readBytes(data() / "user.dat")); }

  fs::path root;
};

// Records every event the controller hands out, after the game's own handler.
class EventLog : public GameHandler {
 public:
  void processEvent(GameEvent* event) override { codes.push_back(event->getEventCode()); }
  std::vector<int> codes;
};

class Game {
 public:
  explicit Game(engine::Size frame = engine::Size(960, 640)) : backend(frame) { resetGame(); }
  ~Game() {
    app.reset();
    resetGame();
  }

  void useAssets(int levels, const std::string& save, const std::vector<int>& shareGated = {}) {
    files.setCatalogueAsset(catalogueJson(levels, shareGated));
    files.setSaveAsset(save);
  }

  void launch() {
    app.reset(new AppDelegate());
    app->setBackend(&backend);
    app->launch();
    log = new EventLog();
    app->getController()->addHandler(log.get());
  }

  // Runs frames and finishes any scene transition first frames would show.
  void frames(int n) { app->runFrames(n); }
  // Lets a scene replacement (1.0 s fade) finish.
  void settle() { frames(70); }

  GameModel* model() const { return GameModel::getInstance(); }
  AbstractScene* scene() const {
    return dynamic_cast<AbstractScene*>(engine::Director::getInstance().getRunningScene());
  }
  std::string sceneName() const { return scene() ? scene()->getScreenName() : std::string(); }

  // Fires an event through the running scene, as its buttons would.
  void fire(int code) {
    GameEvent* event = GameEvent::create();
    event->setEventCode(code);
    scene()->fireEvent(event);
  }
  void fireInt(int code, int value) {
    DataEvent* event = DataEvent::create();
    event->setEventCode(code);
    event->setArgumentInt(value);
    scene()->fireEvent(event);
  }

  std::vector<std::string> shell() { return backend.takeShellCommands(); }
  std::vector<std::string> sounds() { return backend.takeSoundCalls(); }

  Files files;
  engine::HeadlessBackend backend;
  std::unique_ptr<AppDelegate> app;
  engine::Ptr<EventLog> log;
};

inline int count(const std::vector<std::string>& calls, const std::string& text) {
  int n = 0;
  for (const std::string& call : calls) n += call == text ? 1 : 0;
  return n;
}

}  // namespace harness
