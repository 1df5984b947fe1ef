// Level selection: the strip's geometry, snapping, taps, locks, the share gate and an empty
// catalogue.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItem.h"
#include "game/app/EventCodes.h"
#include "game/model/GameModel.h"
#include "game/model/SavedData.h"
#include "game/screens/ButtonFlash.h"
#include "game/screens/ChapterScene.h"
#include "game/screens/ShareLayer.h"
#include "game/screens/UGLayerColor.h"
#include "tests/screens/ScreenFixture.h"

namespace {

class Chapters : public screens::ScreenTest {
 protected:
  // The screen is measured in units of half a pixel here: 1136 x 640 becomes 568 x 320, whose
  // middle is the (284, 160) of `centre()`.
  Chapters() : ScreenTest(engine::Size(1136, 640)) {}

  // `levels` is the size of the catalogue, `save` the text of the saved file and `shareGated` the
  // numbers, from 1, of the levels behind the share board. The scene is opened by the event that
  // the title's start button fires.
  void enter(int levels, const std::string& save, const std::vector<int>& shareGated = {}) {
    start(levels, save, shareGated);
    game.fire(EVENT_OPEN_CHAPTERS);
    game.settle();
    ASSERT_NE(chapter(), nullptr);
  }
  ChapterScene* chapter() { return dynamic_cast<ChapterScene*>(game.scene()); }
  engine::Vec2 strip() { return chapter()->getChapterLayer()->getPosition(); }
  // A point on the centred box.
  engine::Vec2 centre() { return engine::Vec2(284, 160); }
  // A negative distance drags to the right. The wait lets the snap finish, since touches during a
  // snap are ignored.
  void dragLeft(float units) {
    drag(centre(), centre() - engine::Vec2(units, 0));
    wait(0.2f);
  }
};

TEST_F(Chapters, StripGeometryCentresTheFirstBox) {
  enter(20, "20$1$1$0$-1");
  // Boxes are 250 apart with no gap after the last: 20 * 250 - 50 = 4950.
  EXPECT_FLOAT_EQ(chapter()->getChapterLayer()->getContentSize().width, 4950);
  EXPECT_FLOAT_EQ(chapter()->getChapterLayer()->getContentSize().height, 160);
  EXPECT_FLOAT_EQ(strip().x, 184);
  // Centred vertically: (320 - 160) / 2 = 80.
  EXPECT_FLOAT_EQ(strip().y, 80);
  engine::Node* first = chapter()->getChapterLayer()->getChildren().front();
  EXPECT_FLOAT_EQ(strip().x + first->getPositionX(), 284);  // the middle of a 568-wide screen
  EXPECT_EQ(first->getDisplayedOpacity(), 255);  // the transparent strip does not hide its boxes

  chapter()->updatePage(3);
  EXPECT_TRUE(chapter()->isAutoMoving());
  wait(0.2f);
  // Page 3 lies two steps of 250 to the left of the first: 184 - 2 * 250 = -316.
  EXPECT_FLOAT_EQ(strip().x, -316);
  EXPECT_FLOAT_EQ(strip().y, 80);
  EXPECT_FALSE(chapter()->isAutoMoving());
}

TEST_F(Chapters, DragSnapsToTheNearestPageHalfRoundingBack) {
  enter(20, "20$1$1$0$-1");
  // 123 units stay under half a page and fall back to page 1, 124 go on to page 2. A drag past
  // either end is held to the first or last page, as with -300 and 6000.
  struct Case {
    float units;  // to the left; negative: to the right
    int page;
  };
  // A page is 4950 / 20 = 247.5 wide: 123.75 is exactly half of one.
  const Case cases[] = {{123, 1}, {124, 2}, {123.75f, 1}, {-300, 1}, {6000, 20}};
  for (const Case& c : cases) {
    // Each case starts from page 1 at rest; a drag sent before the snap ends would be ignored.
    chapter()->updatePage(1);
    wait(0.2f);
    dragLeft(c.units);
    EXPECT_EQ(chapter()->getCurrentPage(), c.page) << c.units;
    // The strip comes to rest in steps of 250, the distance between boxes, although the page is
    // chosen with a width of 247.5.
    EXPECT_FLOAT_EQ(strip().x, 184 - (c.page - 1) * 250.0f) << c.units;
  }
  EXPECT_EQ(game.sceneName(), "chapter");  // drags start nothing
}

TEST_F(Chapters, TapStartsTheCentredLevelButA36UnitMoveIsADrag) {
  enter(20, "20$1$1$0$-1");
  // Straight up, so vertical movement also turns a touch into a drag, although the strip moves
  // sideways.
  drag(centre(), centre() + engine::Vec2(0, 36));
  wait(0.2f);
  EXPECT_EQ(game.sceneName(), "chapter");

  chapter()->updatePage(2);
  wait(0.2f);
  // Off the middle but still on the centred box, so the tap starts level 2, the current page.
  tapAt(centre() + engine::Vec2(10, -20));
  EXPECT_EQ(game.sceneName(), "game");
  EXPECT_EQ(game.model()->getLevel(), 2);
  EXPECT_EQ(game.log->codes.back(), EVENT_LEVEL_CHOSEN);
}

TEST_F(Chapters, TapOnANeighbourOnlyBringsItToTheMiddle) {
  enter(20, "20$1$1$0$-1");
  // The strip stays on page 1 and no level starts, because the tap is not on the centred box.
  tapAt(centre() + engine::Vec2(250, 0));  // box 2, to the right of the centred box
  wait(0.2f);
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_EQ(chapter()->getCurrentPage(), 1);
}

TEST_F(Chapters, LockedAndShareGatedBoxes) {
  // The first field of the save is the highest open level, so 1 to 3 are open and 4 is locked;
  // level 2 is open but behind the share board.
  enter(20, "3$1$1$0$-1", {2});
  const std::vector<engine::Node*>& boxes = chapter()->getChapterLayer()->getChildren();
  // Boxes are indexed from 0 and levels numbered from 1. An open box carries its level number as
  // its tag; a locked one carries -1 and has no children.
  EXPECT_EQ(boxes[2]->getTag(), 3);
  EXPECT_EQ(boxes[3]->getTag(), -1);
  EXPECT_EQ(boxes[3]->getChildrenCount(), 0u);

  // A locked box can still be brought to the middle; tapping it starts nothing and does not ask
  // for a share either.
  chapter()->updatePage(4);
  wait(0.2f);
  tapAt(centre());
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_FALSE(chapter()->getShareLayer()->isVisible());

  chapter()->updatePage(2);
  wait(0.2f);
  tapAt(centre());
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_TRUE(chapter()->getShareLayer()->isVisible());
  EXPECT_EQ(game.log->codes.back(), EVENT_SHARE_PROMPT);
  EXPECT_FALSE(static_cast<engine::MenuItem*>(chapter()->getNamedNode("buttonback"))->isEnabled());

  // While the board is up the strip takes no touch.
  const float before = strip().x;
  // 200 units is more than half a page, so a strip that took the touch would have moved.
  drag(centre(), centre() - engine::Vec2(200, 0));
  EXPECT_FLOAT_EQ(strip().x, before);
}

TEST_F(Chapters, ShareMessageWrapsInsideTheBoardUnderItsTop) {
  enter(20, "20$1$1$0$-1", {1});
  tapAt(centre());
  ShareLayer* share = chapter()->getShareLayer();
  ASSERT_TRUE(share->isVisible());
  auto* label = static_cast<engine::Label*>(share->getNamedNode("labelshare"));
  const engine::Size board = share->getBoardSize();  // 320 x 240
  EXPECT_EQ(label->getString(), "IF YOU LIKE THIS GAME, PLEASE SHARE WITH YOUR FRIENDS. THANKS!");
  // 320 - 20 = 300 is the width at which the text wraps.
  EXPECT_FLOAT_EQ(label->getDimensions().width, board.width - 20);
  EXPECT_GT(label->getLines().size(), 1u);
  // The label is placed by its middle, so half its height is added to get its top edge, which must
  // be at 240 - 12 = 228 however many lines the text takes.
  EXPECT_FLOAT_EQ(label->getPositionY() + label->getContentSize().height / 2, board.height - 12);
  // 300 / 2 + 20 = 170.
  EXPECT_FLOAT_EQ(label->getPositionX(), (board.width - 20) / 2 + 20);

  // Buttons work once the board has arrived, and the board goes away again.
  wait(0.5f);
  tap(share->getShareFacebookButton());
  EXPECT_EQ(game.log->codes.back(), EVENT_SHARE_FACEBOOK);
  tap(share->getOkButton());
  // Hiding the board and giving back the back button both wait for the slide out to end.
  wait(0.6f);
  EXPECT_FALSE(share->isVisible());
  EXPECT_TRUE(static_cast<engine::MenuItem*>(chapter()->getNamedNode("buttonback"))->isEnabled());
}

TEST_F(Chapters, TouchesDuringASnapAreIgnored) {
  enter(20, "20$1$1$0$-1");
  chapter()->updatePage(2);
  // Sent while the snap to page 2 is still running. If it were taken, 200 units would carry the
  // strip on to page 3; it must rest at 184 - 250 = -66.
  drag(centre(), centre() - engine::Vec2(200, 0));
  wait(0.2f);
  EXPECT_EQ(chapter()->getCurrentPage(), 2);
  EXPECT_FLOAT_EQ(strip().x, -66);
}

TEST_F(Chapters, EntersOnTheLastLevelPlayed) {
  // The last field is the last level played; -1 in the other tests leaves the strip on page 1.
  enter(20, "20$1$1$0$6");
  EXPECT_EQ(chapter()->getCurrentPage(), 6);
  EXPECT_FLOAT_EQ(strip().x, 184 - 5 * 250.0f);
}

TEST_F(Chapters, ALastLevelPastAShortCatalogueShowsTheLastBox) {
  // Level 6 does not exist among three, so the page is held to 3 and the strip rests at 184 - 2 *
  // 250 = -316.
  enter(3, "3$1$1$0$6");
  EXPECT_EQ(chapter()->getCurrentPage(), 3);
  wait(0.2f);
  EXPECT_FLOAT_EQ(strip().x, 184 - 2 * 250.0f);
}

TEST_F(Chapters, LongLevelNamesStayInsideTheirBoxes) {
  // Must be set before `enter()`, which starts the game on it. The level count passed there
  // matches the two entries.
  catalogue = R"({"maps":[{"name":"ST 1","requireSocial":0},)"
              R"({"name":"THE VERY LONG CORPORATE LOBBY","requireSocial":0}]})";
  enter(2, "2$1$1$0$-1");
  const std::vector<engine::Node*>& boxes = chapter()->getChapterLayer()->getChildren();
  ASSERT_EQ(boxes.size(), 2u);
  const float boxWidth = chapter()->getBoxSize().width;
  // The name is the second child of an open box. Both levels are open in this save; a locked box
  // would have no children to index.
  auto* shortName = dynamic_cast<engine::Label*>(boxes[0]->getChildren()[1]);
  auto* longName = dynamic_cast<engine::Label*>(boxes[1]->getChildren()[1]);
  ASSERT_NE(shortName, nullptr);
  ASSERT_NE(longName, nullptr);
  // The level number is appended to the name, so the fitting has to allow for the longer text.
  EXPECT_EQ(longName->getString(), "THE VERY LONG CORPORATE LOBBY - 2");
  EXPECT_FLOAT_EQ(shortName->getScale(), 1);  // a name that fits keeps the font's size
  // The content size does not include the scale, hence the product. The 16 units are the margin, 8
  // on each side of the centred label; 0.01 allows for float rounding.
  EXPECT_LE(longName->getContentSize().width * longName->getScale(), boxWidth - 16 + 0.01f);
  EXPECT_FLOAT_EQ(longName->getPositionX(), boxWidth / 2);  // still centred where it belongs
}

TEST_F(Chapters, BackKeyReturnsToTheTitle) {
  enter(20, "20$1$1$0$-1");
  engine::Input::getInstance().backKey();
  EXPECT_EQ(game.sceneName(), "title");
  EXPECT_EQ(game.log->codes.back(), EVENT_OPEN_TITLE);
}

TEST_F(Chapters, TappedBoxFlashesForATenthOfASecond) {
  enter(20, "1$1$1$0$-1");
  engine::Node* first = chapter()->getChapterLayer()->getChildren()[0];
  engine::Node* second = chapter()->getChapterLayer()->getChildren()[1];
  // 50 units is under half a page, so the strip falls back to page 1.
  drag(centre(), centre() - engine::Vec2(50, 0));  // a drag: the box still flashes
  EXPECT_NE(first->getChildByTag(ButtonFlash::kOverlayTag), nullptr);
  EXPECT_EQ(second->getChildByTag(ButtonFlash::kOverlayTag), nullptr);
  // Just past the tenth of a second after which the overlay must be gone.
  wait(0.15f);
  EXPECT_EQ(first->getChildByTag(ButtonFlash::kOverlayTag), nullptr);
}

TEST_F(Chapters, EmptyCatalogueTakesNoTouches) {
  enter(0, "1$1$1$0$-1");
  EXPECT_TRUE(chapter()->getChapterLayer()->getChildren().empty());
  EXPECT_FLOAT_EQ(chapter()->getChapterLayer()->getContentSize().width, 0);
  drag(centre(), centre() - engine::Vec2(100, 0));
  tapAt(centre());
  // With no boxes there is no page width to round by, so the snap must cope with a strip 0 wide
  // and leave the page at 1.
  chapter()->updatePageAuto();
  wait(0.3f);
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_EQ(chapter()->getCurrentPage(), 1);
}

TEST_F(Chapters, CongratulationAfterTheLastLevel) {
  enter(20, "20$1$1$0$20");
  game.fireInt(EVENT_LEVEL_CHOSEN, 20);
  game.settle();
  // No level is share-gated here, so it is this event that brings back the chapter scene with the
  // share board already open.
  game.fire(EVENT_GAME_COMPLETED);
  ASSERT_NE(chapter(), nullptr);
  EXPECT_TRUE(chapter()->getShareLayer()->isVisible());
}

}  // namespace
