/*
 * Runs a small game on a headless backend and compares the sound, shell and analytics calls it
 * recorded with exact lists. The game counts launches and scheduled steps, which shows which
 * frames really ran. Control goes from launch through background and foreground to the director's
 * end, after which no frame runs. The recordings are read once the game is gone, so the backend is
 * declared outside the game's block.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/Analytics.h"
#include "engine/Application.h"
#include "engine/AudioPlayer.h"
#include "engine/headless/HeadlessBackend.h"

using namespace engine;

namespace {
class Game : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    ++launches;
    Analytics::getInstance().startSession("KEY");
    Director::getInstance().getScheduler().schedule([this](float) { ++steps; }, this, "step", 1);
    return true;
  }
  void applicationDidEnterBackground() override { AudioPlayer::getInstance().pauseBackgroundMusic(); }
  int launches = 0;
  int steps = 0;
};
}  // namespace

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, HeadlessBackendRecordsCallsAndStepsFixedFrames) {
  HeadlessBackend backend(Size(1136, 640));
  {
    Game game;
    game.setBackend(&backend);
    // The 1136×640 frame is scaled by 640 / 320 = 2, so 1136 / 2 = 568 design units are visible.
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(568, 320));
    EXPECT_EQ(game.runFrames(3), 3);
    EXPECT_EQ(game.launches, 1);
    EXPECT_EQ(game.steps, 3);

    AudioPlayer& audio = AudioPlayer::getInstance();
    audio.playBackgroundMusic(FileUtils::getInstance().getSearchPaths()[0] + "sounds/sound-10002.mp3", true);
    audio.setBackgroundMusicVolume(0.5f);
    // Repeats the volume already set; the expected list holds just one "musicVolume 0.50".
    audio.setBackgroundMusicVolume(0.5f);
    EXPECT_NE(audio.playEffect("sounds/sound-1003.mp3", false), 0u);
    EXPECT_TRUE(game.openURL(":play:"));
    game.enterBackground();
    game.stepFrame();  // no frame while in the background
    EXPECT_EQ(game.steps, 3);
    game.enterForeground();
    game.stepFrame();
    EXPECT_EQ(game.steps, 4);
    Director::getInstance().end();
    EXPECT_FALSE(game.stepFrame());
    game.setBackend(nullptr);
  }
  EXPECT_EQ(backend.takeSoundCalls(),
            (std::vector<std::string>{"playMusic sounds/sound-10002.mp3 loop", "musicVolume 0.50",
                                      "playEffect sounds/sound-1003.mp3", "pauseMusic"}));
  EXPECT_EQ(backend.takeShellCommands(), std::vector<std::string>{":play:"});
  EXPECT_EQ(backend.takeAnalyticsCalls(), std::vector<std::string>{"startSession KEY"});
  // Taking the calls also empties the recording, so a second take finds nothing.
  EXPECT_TRUE(backend.takeSoundCalls().empty());
}
