// A game scene on a small fixture level: the level is loaded from tests/fixtures/gamescreen,
// installed in the game model as the handler would, and announced with EVENT_LEVEL_STARTED.
// The effect and scenery frames are blank pictures of known sizes, and the fixture folder holds
// blank interface images, so durations and layouts are those of real content.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/model/MapData.h"
#include "game/screens/GameScene.h"
#include "tests/gamescreen/ScreenTestSupport.h"

namespace screentest {

inline void addBlankFrame(const std::string& name, int width, int height) {
  engine::Texture* texture =
      engine::Texture::createFromPixels(width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255));
  engine::SpriteFrameCache::getInstance().addSpriteFrame(
      engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height))), name);
}

inline void addNumberedFrames(const char* pattern, int count) {
  for (int i = 1; i <= count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, i);
    addBlankFrame(name, 16, 16);
  }
}

// Scenery widths (unscaled) of the fixture chapter.
inline constexpr float kFirstPieceWidth = 100;
inline constexpr float kSecondPieceWidth = 150;
inline constexpr float kEndZoneWidth = 40;
inline constexpr float kEndZoneHeight = 60;

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetScreen();
    engine::FileUtils::getInstance().addSearchPath(std::string(BRAWLVEX_TEST_FIXTURES) + "/gamescreen", true);
    // Fonts and interface images, where the content has been built.
    engine::FileUtils::getInstance().addSearchPath(BRAWLVEX_CONTENT_DIR);
    for (int k = 1; k <= 4; ++k) {
      addBlankFrame("bg1_" + std::to_string(k) + "_1.png", int(kFirstPieceWidth), 160);
      addBlankFrame("bg1_" + std::to_string(k) + "_2.png", int(kSecondPieceWidth), 160);
    }
    addBlankFrame("end-zone.png", int(kEndZoneWidth), int(kEndZoneHeight));
    addBlankFrame("box-pause.png", 200, 180);
    addBlankFrame("pause.png", 40, 40);
    addBlankFrame("pause-button.png", 120, 36);
    addNumberedFrames("hit_flash2_%d.png", 4);
    addNumberedFrames("blood%d.png", 6);
    addNumberedFrames("stars%d.png", 4);
    addNumberedFrames("explosion%d.png", 6);

    model = GameModel::getInstance();
    engine::Ptr<MapData> maps(MapData::create());
    for (int i = 0; i < 4; ++i) maps->addLevel("level", false);
    model->setMapData(maps.get());
    model->setGameState(GAME_STATE_TRANSIT);
  }

  void TearDown() override {
    model->setEventListeners({});
    model->setCurrentLevel(nullptr);
    engine::Director::getInstance().reset();
    scene = nullptr;
    level = nullptr;
  }

  // Loads level n of the fixture chapter and shows a new game scene for it, as the handler does.
  void startLevel(int n) {
    auto* raw = new Level(n);
    level = raw;
    raw->release();
    model->setLevel(n);
    level->loadMap();
    model->setCurrentLevel(level.get());
    scene = new GameScene();
    recorder = EventRecorder::create();
    recorder->listenTo(scene.get());
    engine::Director::getInstance().runWithScene(scene.get());
    scene->scheduleUpdateWithPriority(2);
    fireModelEvent(EVENT_LEVEL_STARTED);
  }

  // A model event as the level fires it.
  DataEvent* fireModelEvent(int code) {
    auto* event = DataEvent::create();
    event->setEventCode(code);
    model->fireEvent(event);
    return event;
  }
  template <class Fill>
  DataEvent* fireModelEvent(int code, Fill fill) {
    auto* event = DataEvent::create();
    event->setEventCode(code);
    fill(event);
    model->fireEvent(event);
    return event;
  }

  GameModel* model = nullptr;
  engine::Ptr<Level> level;
  engine::Ptr<GameScene> scene;
  engine::Ptr<EventRecorder> recorder;
};

}  // namespace screentest
