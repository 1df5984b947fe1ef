// Keyboard and controller input reach the game as the on-screen controls' own events while a
// level is in play, and choose the menus' buttons as taps outside play.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ControlPad.h"
#include "engine/MenuItem.h"
#include "game/app/EventCodes.h"
#include "game/model/GameModel.h"
#include "game/level/Level.h"
#include "game/visuals/Face.h"
#include "game/objects/Man.h"
#include "game/screens/ChapterScene.h"
#include "game/screens/ControlPadBridge.h"
#include "game/screens/MenuFocus.h"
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
  void TearDown() override {
    MenuFocus::clear();
    ControlPad::getInstance().reset();
  }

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

// Menus: the first press shows a focus, a press chooses the focused button, the stick moves the
// focus; on the level strip left and right change the level shown and a press starts it.
TEST_F(ControlPadBridgeTest, OnMenusThePadFocusesAndTapsButtons) {
  ControlPad& pad = ControlPad::getInstance();
  takeCodes();
  pad.pressButton(ControlPad::Button::PUNCH);
  engine::MenuItem* start = MenuFocus::focused();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start, game.scene()->getNamedNode("buttonstartgame"));
  const float startScale = start->getScaleX();
  EXPECT_GT(startScale, 1.0f);
  EXPECT_TRUE(takeCodes().empty());

  // Down the column and back up again.
  pad.setStick(0, engine::Vec2(0, -1));
  pad.setStick(0, engine::Vec2(0, 0));
  EXPECT_EQ(MenuFocus::focused(), game.scene()->getNamedNode("buttonoption"));
  EXPECT_EQ(start->getScaleX(), 1.0f);
  pad.setStick(0, engine::Vec2(0, 1));
  pad.setStick(0, engine::Vec2(0, 0));
  EXPECT_EQ(MenuFocus::focused(), start);
  EXPECT_EQ(start->getScaleX(), startScale);
  // An analog stick held over drifts in angle; it still moves one step (from the options button
  // to the small buttons on its left).
  auto push = [&pad](int source, engine::Vec2 way) {
    pad.setStick(source, way);
    pad.setStick(source, engine::Vec2(0, 0));
  };
  push(0, engine::Vec2(0, -1));
  push(0, engine::Vec2(-1, 0));
  engine::MenuItem* oneStep = MenuFocus::focused();
  ASSERT_NE(oneStep, game.scene()->getNamedNode("buttonoption"));
  push(0, engine::Vec2(1, 0));
  ASSERT_EQ(MenuFocus::focused(), game.scene()->getNamedNode("buttonoption"));
  for (float drift : {0.0f, 0.05f, -0.05f, 0.1f}) pad.setStick(1, engine::Vec2(-0.9f, drift));
  pad.setStick(1, engine::Vec2(0, 0));
  EXPECT_EQ(MenuFocus::focused(), oneStep);
  push(0, engine::Vec2(1, 0));
  push(0, engine::Vec2(0, 1));
  ASSERT_EQ(MenuFocus::focused(), start);

  pad.pressButton(ControlPad::Button::PAUSE);
  EXPECT_TRUE(has(takeCodes(), EVENT_OPEN_CHAPTERS));
  game.settle();
  ASSERT_EQ(game.sceneName(), "chapter");
  auto* chapters = dynamic_cast<ChapterScene*>(game.scene());
  ASSERT_NE(chapters, nullptr);
  EXPECT_EQ(chapters->getCurrentPage(), 1);

  pad.setStick(0, engine::Vec2(1, 0));
  pad.setStick(0, engine::Vec2(0, 0));
  game.frames(20);
  EXPECT_EQ(chapters->getCurrentPage(), 2);
  pad.setStick(0, engine::Vec2(-1, 0));
  pad.setStick(0, engine::Vec2(0, 0));
  game.frames(20);
  EXPECT_EQ(chapters->getCurrentPage(), 1);

  takeCodes();
  pad.pressButton(ControlPad::Button::PUNCH);
  EXPECT_TRUE(has(takeCodes(), EVENT_LEVEL_CHOSEN));
  game.settle();
  EXPECT_EQ(game.sceneName(), "game");
}

// Under a board only the board's buttons take the focus; its resume button ends the pause.
TEST_F(ControlPadBridgeTest, OnThePauseBoardThePadChoosesItsButtons) {
  ASSERT_TRUE(game.app->chooseLevel(1));
  game.settle();
  ControlPad& pad = ControlPad::getInstance();
  pad.pressButton(ControlPad::Button::PAUSE);
  game.frames(60);
  ASSERT_EQ(game.model()->getGameState(), GAME_STATE_PAUSED);

  // Every way the focus can go stays on the board.
  const engine::Node* board = game.scene()->getNamedNode("pauseboard");
  pad.pressButton(ControlPad::Button::PUNCH);
  for (engine::Vec2 way : {engine::Vec2(0, 1), engine::Vec2(1, 0), engine::Vec2(0, -1), engine::Vec2(-1, 0)}) {
    pad.setStick(0, way);
    pad.setStick(0, engine::Vec2(0, 0));
    ASSERT_NE(MenuFocus::focused(), nullptr);
    bool onBoard = false;
    for (const engine::Node* n = MenuFocus::focused(); n; n = n->getParent()) onBoard = onBoard || n == board;
    EXPECT_TRUE(onBoard);
  }
  while (MenuFocus::focused() != game.scene()->getNamedNode("buttonresume")) {
    pad.setStick(0, engine::Vec2(0, 1));
    pad.setStick(0, engine::Vec2(0, 0));
    ASSERT_NE(MenuFocus::focused(), nullptr);
  }
  takeCodes();
  pad.pressButton(ControlPad::Button::PUNCH);
  game.frames(60);  // play resumes once the board is out of sight
  EXPECT_TRUE(has(takeCodes(), EVENT_RESUME));
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_PLAYING);
  EXPECT_EQ(MenuFocus::focused(), nullptr);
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
