// Keyboard and controller input reach the game as the on-screen controls' own events, and only
// while a level is in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ControlPad.h"
#include "game/app/EventCodes.h"
#include "game/model/GameModel.h"
#include "game/level/Level.h"
#include "game/visuals/Face.h"
#include "game/objects/Man.h"
#include "game/screens/ControlPadBridge.h"
#include "tests/app/GameHarness.h"

namespace {

using engine::ControlPad;

class ControlPadBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ControlPad::getInstance().reset();
    game.useAssets(20, "1$1$1$0$-1");
    game.launch();
    game.settle();
  }
  void TearDown() override { ControlPad::getInstance().reset(); }

  std::vector<int> takeCodes() {
    std::vector<int> codes;
    codes.swap(game.log->codes);
    return codes;
  }
  static bool has(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }

  harness::Game game;
};

TEST_F(ControlPadBridgeTest, PadIsIgnoredOutsideALevel) {
  takeCodes();
  ControlPad::getInstance().pressButton(ControlPad::Button::PUNCH);
  ControlPad::getInstance().setStick(0, engine::Vec2(1, 0));
  EXPECT_TRUE(takeCodes().empty());
  EXPECT_EQ(game.sceneName(), "title");
}

TEST_F(ControlPadBridgeTest, PadDrivesTheHeroLikeTheOnScreenControls) {
  ASSERT_TRUE(game.app->chooseLevel(1));
  game.settle();
  ASSERT_EQ(game.model()->getGameState(), GAME_STATE_PLAYING);
  takeCodes();

  ControlPad& pad = ControlPad::getInstance();
  pad.setStick(0, engine::Vec2(1, 0));
  pad.pressButton(ControlPad::Button::PUNCH);
  pad.pressButton(ControlPad::Button::JUMP);
  pad.setStick(0, engine::Vec2(0, 0));
  const std::vector<int> codes = takeCodes();
  EXPECT_EQ(codes, (std::vector<int>{EVENT_STICK_MOVED, EVENT_PUNCH_PRESSED, EVENT_JUMP_PRESSED,
                                     EVENT_STICK_RELEASED}));

  // Walking right with the pad moves the hero right.
  const float before = game.model()->getCurrentLevel()->getMan()->getPosition().x;
  pad.setStick(0, engine::Vec2(1, 0));
  game.frames(30);
  EXPECT_GT(game.model()->getCurrentLevel()->getMan()->getPosition().x, before);
}

TEST_F(ControlPadBridgeTest, PauseButtonPausesOnlyAGameInPlay) {
  ASSERT_TRUE(game.app->chooseLevel(1));
  game.settle();
  takeCodes();
  ControlPad::getInstance().pressButton(ControlPad::Button::PAUSE);
  game.frames(60);
  EXPECT_TRUE(has(takeCodes(), EVENT_PAUSE));
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_PAUSED);
  // Paused: the pad no longer reaches the hero.
  ControlPad::getInstance().pressButton(ControlPad::Button::PUNCH);
  EXPECT_FALSE(has(takeCodes(), EVENT_PUNCH_PRESSED));
}

}  // namespace
