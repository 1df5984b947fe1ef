// The game scene's node tree, its per-frame mirror of the level, and the pause board.
#include <algorithm>
#include <climits>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "game/objects/Man.h"
#include "game/objects/Zombie.h"
#include "game/screens/ControllerLayer.h"
#include "game/screens/OptionLayer.h"
#include "game/screens/PadLayer.h"
#include "game/screens/UGLayer.h"
#include "game/screens/UGLayerColor.h"
#include "game/screens/UGMenu.h"
#include "game/visuals/Face.h"
#include "game/visuals/StatusBar.h"
#include "tests/gamescreen/GameSceneTestSupport.h"

using engine::Vec2;
using namespace screentest;

namespace {

// The cast is unchecked, so the name must belong to a menu item. A null from the lookup stays
// null, and tests that depend on a button check for that.
engine::MenuItem* item(GameScene* scene, const char* name) {
  return static_cast<engine::MenuItem*>(scene->getNamedNode(name));
}

TEST(ScoreFormat, GroupsThousandsWithCommas) {
  struct Case {
    int score;
    const char* text;
  };
  // The cases sit on both sides of each new comma and end with the largest int, which needs three.
  const Case cases[] = {
      {0, "0"},           {999, "999"},           {1000, "1,000"},         {12345, "12,345"},
      {100000, "100,000"}, {1234567, "1,234,567"}, {INT_MAX, "2,147,483,647"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameScene::formatScore(c.score), c.text) << c.score;
}

TEST_F(GameSceneTest, NodeTreeIsInDrawingOrder) {
  startLevel(1);
  const auto& children = scene->getChildren();
  // An ASSERT, because the checks below index up to 6.
  ASSERT_EQ(children.size(), 7u);
  EXPECT_NE(dynamic_cast<UGLayerColor*>(children[0]), nullptr);
  EXPECT_EQ(children[1], scene->getWorldLayer());
  EXPECT_EQ(children[2], scene->getHudMenu());
  // The stick is not a direct child of the scene: the container that limits its touches is, so the
  // parent is compared.
  EXPECT_EQ(children[3], scene->getControllerLayer()->getParent());
  EXPECT_EQ(children[4], scene->getPadLayer());
  EXPECT_EQ(children[5], scene->getHudLayer());
  EXPECT_EQ(children[6], scene->getOverlayLayer());
  // With equal z orders the order of insertion alone decides what is drawn on top. Giving one of
  // these layers another value would move it past its neighbours.
  for (engine::Node* child : children) EXPECT_EQ(child->getLocalZOrder(), 0);

  // The stick's catchment area is the left half.
  EXPECT_EQ(children[3]->getContentSize(), engine::Size(kWidth * 0.5f, kHeight));
  EXPECT_FALSE(scene->getControllerLayer()->isVisible());
}

// Fixture sizes: bars 100 × 12, icons 16 × 14, the pause button 40 × 40.
TEST_F(GameSceneTest, BarsStackBelowTheTopWithTheirIconsBeside) {
  startLevel(1);
  const std::vector<engine::Node*> hud(scene->getHudLayer()->getChildren().begin(),
                                       scene->getHudLayer()->getChildren().end());
  ASSERT_GE(hud.size(), 6u);
  // Bars are 12 high with gaps of 10, so their tops lie at kHeight − 20, − 42 and − 64. Each bar
  // spans x 30 to 130, and its icon ends at 20.
  float top = kHeight - 20;
  for (StatusBar* bar : {scene->getHpBar(), scene->getAngryBar(), scene->getWpBar()}) {
    const engine::Rect box = bar->getBoundingBox();
    EXPECT_FLOAT_EQ(box.maxX(), 130);
    EXPECT_FLOAT_EQ(box.maxY(), top);
    // The bar's icon follows it in the layer: centred on its height, 10 pixels to its left.
    auto at = std::find(hud.begin(), hud.end(), bar);
    ASSERT_NE(at + 1, hud.end());
    const engine::Rect icon = (*(at + 1))->getBoundingBox();
    EXPECT_FLOAT_EQ(icon.maxX(), box.minX() - 10);
    EXPECT_FLOAT_EQ(icon.minY() + icon.size.height / 2, box.minY() + box.size.height / 2);
    top = box.minY() - 10;
  }

  engine::MenuItem* pause = item(scene.get(), "buttonpause");
  // The pause button is 40 wide with a margin of 10, so its left edge is at kWidth − 50 and the
  // score ends at kWidth − 60. The score is checked by its right edge, which must hold however
  // many digits it has.
  const float scoreRight = pause->getBoundingBox().minX() - 10;
  EXPECT_FLOAT_EQ(scene->getScoreLabel()->getBoundingBox().maxX(), scoreRight);
  EXPECT_FLOAT_EQ(scene->getScoreLabel()->getPositionY(), pause->getPositionY() - 10);
}

// The inked rows of a label's glyphs, in its parent's space (labels here are not scaled).
struct InkRows {
  float bottom, top;
};
InkRows inkRows(const engine::Label* label) {
  // Quads are placed from the label's lower left corner, so the anchor's share of the size is
  // taken off the position to find that corner.
  const Vec2 origin = label->getPosition() - Vec2(label->getAnchorPoint().x * label->getContentSize().width,
                                                  label->getAnchorPoint().y * label->getContentSize().height);
  // Starts with the bounds reversed so that the first quad sets both. A label without quads
  // returns them that way.
  InkRows rows{1e9f, -1e9f};
  for (const engine::Label::GlyphQuad& quad : label->getGlyphQuads()) {
    rows.bottom = std::min(rows.bottom, origin.y + quad.destination.minY());
    rows.top = std::max(rows.top, origin.y + quad.destination.maxY());
  }
  return rows;
}

// The caption and the score sit only 20 pixels apart: the shipped small font must keep them clear.
TEST_F(GameSceneTest, ScoreCaptionAndScoreDoNotRunIntoEachOther) {
  startLevel(1);
  engine::Label* score = scene->getScoreLabel();
  // Ink rows mean something only with the built bitmap font; where that has not been built the
  // test is skipped instead of failing.
  if (!score->isBitmapFont()) GTEST_SKIP() << "built fonts not found";
  engine::Label* caption = nullptr;
  for (engine::Node* child : scene->getHudLayer()->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    // The caption is picked out by its text among the labels of the HUD layer.
    if (label && label->getString() == "SCORE") caption = label;
  }
  ASSERT_NE(caption, nullptr);
  level->setScore(1234567);
  // The score reaches its label only through a frame in a playing state, so both the state and
  // step() are needed before the quads are measured.
  model->setGameState(GAME_STATE_PLAYING);
  step();
  ASSERT_EQ(score->getString(), "1,234,567");
  EXPECT_GE(inkRows(caption).bottom, inkRows(score).top);
}

TEST_F(GameSceneTest, HudAndPauseControlsStartInTheirPlaces) {
  startLevel(1);
  engine::MenuItem* pause = item(scene.get(), "buttonpause");
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->isEnabled());
  EXPECT_EQ(pause->getParent(), scene->getHudMenu());
  const engine::Size pauseSize = pause->getContentSize();
  // The button keeps a margin of 10 to the top and right edges: at 40 × 40 its centre is at
  // (kWidth − 30, kHeight − 30).
  EXPECT_EQ(pause->getPosition(), Vec2(kWidth - pauseSize.width / 2 - 10, kHeight - pauseSize.height / 2 - 10));

  EXPECT_EQ(scene->getTimeLabel()->getPosition(), Vec2(kWidth * 0.5f, kHeight - 40));
  EXPECT_EQ(scene->getScoreLabel()->getString(), "0");
  EXPECT_FLOAT_EQ(scene->getHpBar()->getValue(), 1.0f);
  EXPECT_FALSE(scene->getWpBar()->isVisible());
  EXPECT_FALSE(scene->getNamedNode("wpicon")->isVisible());
  EXPECT_EQ(scene->getBossBar(), nullptr);

  // The buttons on the board exist from the start but are disabled while it is parked, so they
  // cannot be pressed before it has come down.
  for (const char* name : {"buttonresume", "buttonoption", "buttonquitgame"}) {
    ASSERT_NE(item(scene.get(), name), nullptr) << name;
    EXPECT_FALSE(item(scene.get(), name)->isEnabled()) << name;
  }
  const Vec2 centre(kWidth * 0.5f, kHeight * 0.5f);
  // Board and label rest 500 and 200 above the centre; resuming has to bring them back to exactly
  // these places.
  EXPECT_EQ(scene->getNamedNode("pauseboard")->getPosition(), centre + Vec2(0, 500));
  EXPECT_EQ(scene->getNamedNode("chapterlevellabel")->getPosition(), centre + Vec2(0, 200));
  EXPECT_EQ(scene->getNamedNode("fadebackground")->getOpacity(), 0);
  EXPECT_FALSE(scene->getOptionLayer()->isVisible());
  // Overlay order: fade, board, option board, chapter label.
  const auto& overlay = scene->getOverlayLayer()->getChildren();
  // The order decides what covers what: the fade lies under the board, and the option board, added
  // after it, opens on top.
  ASSERT_EQ(overlay.size(), 4u);
  EXPECT_EQ(overlay[0], scene->getNamedNode("fadebackground"));
  EXPECT_EQ(overlay[1], scene->getNamedNode("pauseboard"));
  EXPECT_EQ(overlay[2], scene->getNamedNode("optionlayer"));
  EXPECT_EQ(overlay[3], scene->getNamedNode("chapterlevellabel"));
}

TEST_F(GameSceneTest, EachPlayingFrameMirrorsTheLevel) {
  startLevel(1);
  Man* hero = level->getMan();
  // The values give easy fractions: 50 of 200 HP is 0.25, and 45 AP fills half the bar, so a full
  // one is 90. The time of 12.9 shows as 12, cut and not rounded.
  hero->setMaxHP(200);
  hero->setHP(50);
  hero->setAP(45);
  hero->setWP(0);
  level->setScore(1234567);
  level->setGameTime(12.9f);

  // Outside play nothing but the camera is refreshed.
  model->setGameState(GAME_STATE_MENU);
  step();
  // The world layer moves against the camera: when the level's AirX grows, the layer shifts left
  // by as much.
  EXPECT_EQ(scene->getWorldLayer()->getPositionX(), -level->getAirX());
  EXPECT_EQ(scene->getTimeLabel()->getString(), "");
  EXPECT_EQ(scene->getScoreLabel()->getString(), "0");

  for (int state : {GAME_STATE_PLAYING, GAME_STATE_DEAD}) {
    // The text is emptied before each pass; otherwise the \"12\" left by the playing state would
    // hide a dead state that refreshes nothing.
    scene->getTimeLabel()->setString("");
    model->setGameState(state);
    step();
    EXPECT_EQ(scene->getTimeLabel()->getString(), "12") << state;
    EXPECT_EQ(scene->getScoreLabel()->getString(), "1,234,567");
    EXPECT_FLOAT_EQ(scene->getHpBar()->getValue(), 0.25f);
    EXPECT_FLOAT_EQ(scene->getAngryBar()->getValue(), 0.5f);
    EXPECT_FALSE(scene->getWpBar()->isVisible());
    EXPECT_FALSE(scene->getNamedNode("wpicon")->isVisible());
  }

  // The state is still GAME_STATE_DEAD from the loop. A single point is enough to bring up the bar
  // and its icon, and 1 shown as 0.01 puts a full bar at 100.
  hero->setWP(1);
  step();
  EXPECT_FLOAT_EQ(scene->getWpBar()->getValue(), 0.01f);
  EXPECT_TRUE(scene->getWpBar()->isVisible());
  EXPECT_TRUE(scene->getNamedNode("wpicon")->isVisible());
}

TEST_F(GameSceneTest, CharactersNearerTheViewerAreDrawnInFront) {
  startLevel(1);
  engine::Ptr<Zombie> far(Zombie::create("guard"));
  engine::Ptr<Zombie> near(Zombie::create("guard"));
  // Each enemy goes into the level's list and, through its faces, into the world layer with z
  // order 0, so the orders checked below can only have been set by the frame.
  for (Zombie* enemy : {far.get(), near.get()}) {
    enemy->initFaces("guard", model->getAnimations());
    level->getZombies()->pushBack(enemy);
    scene->addFacesToLayer(enemy, scene->getWorldLayer(), 0);
  }
  // The z order is kHeight − y: a character lower on the screen is nearer, gets the larger number
  // and is drawn later. 80 therefore comes in front of 150.
  far->setPosition(Vec2(300, 150));
  near->setPosition(Vec2(300, 80));
  // This face belongs to no character, so the frame must leave its z order of 7 alone.
  Face* effect = Face::create();
  scene->getWorldLayer()->addChild(effect, 7);

  model->setGameState(GAME_STATE_PLAYING);
  step();
  EXPECT_EQ(far->getFace("char")->getLocalZOrder(), int(kHeight - 150));
  EXPECT_EQ(near->getFace("char")->getLocalZOrder(), int(kHeight - 80));
  EXPECT_EQ(near->getFace("shadow")->getLocalZOrder(), int(kHeight - 80));
  EXPECT_EQ(level->getMan()->getFace("char")->getLocalZOrder(), int(kHeight - level->getMan()->getPosition().y));
  EXPECT_EQ(effect->getLocalZOrder(), 7);
  const auto& drawn = scene->getWorldLayer()->getChildren();
  // Gives a node's index among the children, which are in drawing order after the step; a larger
  // index is drawn later and so in front.
  const auto at = [&drawn](engine::Node* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
  EXPECT_GT(at(near->getFace("char")), at(far->getFace("char")));
}

// The board slides down over 0.5 s after EVENT_PAUSE and only then enables its buttons; resuming
// fires EVENT_RESUME only when the board is back out of sight.
TEST_F(GameSceneTest, PauseAndResumeSlideTheBoard) {
  startLevel(1);
  recorder->clear();
  const Vec2 centre(kWidth * 0.5f, kHeight * 0.5f);
  engine::Node* board = scene->getNamedNode("pauseboard");
  engine::Node* label = scene->getNamedNode("chapterlevellabel");
  engine::MenuItem* pause = item(scene.get(), "buttonpause");
  engine::MenuItem* resume = item(scene.get(), "buttonresume");

  model->setGameState(GAME_STATE_PLAYING);
  scene->onPauseButtonClick(pause);
  // The pause event goes out at the click, before the board has moved, whereas the resume event
  // waits for the end of the slide.
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PAUSE}));
  EXPECT_FALSE(pause->isEnabled());
  model->setGameState(GAME_STATE_PAUSED);  // as the handler does
  // 0.45 s stops just short of the slide's 0.5 s and the next 0.1 s passes it, so the two checks
  // bracket the moment when the buttons come alive.
  advance(0.45f);
  EXPECT_FALSE(resume->isEnabled());
  advance(0.1f);
  EXPECT_EQ(board->getPosition(), centre);
  // The chapter label comes down with the board and stops 20 above its upper edge, wherever the
  // height of the board puts that.
  EXPECT_EQ(label->getPosition(), centre + Vec2(0, board->getContentSize().height * 0.5f + 20));
  EXPECT_EQ(scene->getNamedNode("fadebackground")->getOpacity(), 255);
  for (const char* name : {"buttonresume", "buttonoption", "buttonquitgame"})
    EXPECT_TRUE(item(scene.get(), name)->isEnabled()) << name;

  scene->onResumeButtonClick(resume);
  EXPECT_FALSE(resume->isEnabled());
  advance(0.45f);
  // Nothing new has been fired and the pause button is still off, so a second pause cannot start
  // while the board is on its way up.
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PAUSE}));
  EXPECT_FALSE(pause->isEnabled());
  advance(0.1f);
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PAUSE, EVENT_RESUME}));
  EXPECT_TRUE(pause->isEnabled());
  EXPECT_EQ(board->getPosition(), centre + Vec2(0, 500));
  EXPECT_EQ(label->getPosition(), centre + Vec2(0, 200));
  EXPECT_EQ(scene->getNamedNode("fadebackground")->getOpacity(), 0);
}

TEST_F(GameSceneTest, PauseWorksDuringTheCountdownButNotAfterDeath) {
  startLevel(1);
  struct Case {
    int state;
    bool pauses;
  };
  // The countdown can be paused, while a dead or won level only has its button switched off: no
  // event is fired and no board appears.
  for (const Case& c : {Case{GAME_STATE_TRANSIT, true}, Case{GAME_STATE_DEAD, false}, Case{GAME_STATE_WON, false}}) {
    recorder->clear();
    engine::MenuItem* pause = item(scene.get(), "buttonpause");
    // An earlier round may have left the button disabled, so it is switched on again to let the
    // check after the click prove something.
    pause->setEnabled(true);
    model->setGameState(c.state);
    scene->onPauseButtonClick(pause);
    EXPECT_FALSE(pause->isEnabled()) << c.state;
    EXPECT_EQ(recorder->codes(), c.pauses ? std::vector<int>({EVENT_PAUSE}) : std::vector<int>()) << c.state;
    advance(0.6f);
    const bool boardDown = scene->getNamedNode("pauseboard")->getPositionY() == kHeight * 0.5f;
    EXPECT_EQ(boardDown, c.pauses) << c.state;
    // Brings the board back up so that the next state starts from the parked position. The null
    // sender is accepted because resuming does not need a button.
    if (boardDown) {
      scene->onResumeButtonClick(nullptr);
      advance(0.6f);
    }
  }
}

TEST_F(GameSceneTest, BackKeyPausesClosesTheOptionBoardThenResumes) {
  startLevel(1);
  recorder->clear();
  model->setGameState(GAME_STATE_PLAYING);
  // One key does three jobs in turn: it pauses a running game, closes the option board if that is
  // open, and otherwise resumes. The state is set by hand in between because nothing here reacts
  // to EVENT_PAUSE.
  engine::Input::getInstance().backKey();
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PAUSE}));
  model->setGameState(GAME_STATE_PAUSED);
  advance(0.6f);

  scene->onOptionsButtonClick(item(scene.get(), "buttonoption"));
  advance(0.6f);
  ASSERT_TRUE(scene->getOptionLayer()->isVisible());
  engine::Input::getInstance().backKey();
  advance(0.6f);
  EXPECT_FALSE(scene->getOptionLayer()->isVisible());
  // Closing the options returns to the pause board, still at the centre, and does not resume the
  // game.
  EXPECT_EQ(scene->getNamedNode("pauseboard")->getPositionY(), kHeight * 0.5f);

  engine::Input::getInstance().backKey();
  advance(0.6f);
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PAUSE, EVENT_RESUME}));
  // No sender: the RESUME button stays as it was.
  EXPECT_TRUE(item(scene.get(), "buttonresume")->isEnabled());

  // Other keys and other states do nothing.
  model->setGameState(GAME_STATE_TRANSIT);
  engine::Input::getInstance().backKey();
  model->setGameState(GAME_STATE_PLAYING);
  // The state is playing, where a back key would pause, so this shows that a released Escape sent
  // as a plain key is not taken for one.
  engine::Input::getInstance().keyReleased(engine::KeyCode::ESCAPE);
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_PAUSE, EVENT_RESUME}));
}

TEST_F(GameSceneTest, QuittingStopsListeningAndFiresQuit) {
  startLevel(1);
  recorder->clear();
  model->setGameState(GAME_STATE_PAUSED);
  engine::MenuItem* quit = item(scene.get(), "buttonquitgame");
  // The board never came down in this test, so the button is enabled by hand; otherwise finding it
  // disabled after the click would prove nothing.
  quit->setEnabled(true);
  scene->onQuitButtonClick(quit);
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_QUIT_LEVEL}));
  EXPECT_FALSE(quit->isEnabled());
  EXPECT_FALSE(scene->isListeningToModel());

  // A model event, the back key in a playing state and a tap on button A are tried in turn. After
  // quitting none of them may add to the recorded events, so a late one cannot act on a level that
  // is being left.
  fireModelEvent(EVENT_HIT);
  model->setGameState(GAME_STATE_PLAYING);
  engine::Input::getInstance().backKey();
  engine::Input::getInstance().touchBegan(0, Vec2(kWidth - 40, 50));
  engine::Input::getInstance().touchEnded(0, Vec2(kWidth - 40, 50));
  EXPECT_EQ(recorder->codes(), std::vector<int>({EVENT_QUIT_LEVEL}));
}

}  // namespace
