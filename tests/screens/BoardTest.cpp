// The pop-up boards on the title scene: sliding, enabling, the option labels and the exit.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "game/app/EventCodes.h"
#include "game/model/SavedData.h"
#include "game/screens/BeginScene.h"
#include "game/screens/ButtonFlash.h"
#include "game/screens/ConfirmLayer.h"
#include "game/screens/OptionLayer.h"
#include "game/visuals/Face.h"
#include "tests/screens/ScreenFixture.h"

namespace {

// The caption is the first child of a button's image. The cast is unchecked, so the image must
// have a child and that child must be a Label.
std::string textOf(engine::Node* image) {
  return static_cast<engine::Label*>(image->getChildren().front())->getString();
}

class TitleBoards : public screens::ScreenTest {
 protected:
  // Looked up afresh on each call, and null when the running scene is not the title. `named()`
  // dereferences the result, so it may be called only while the title is showing.
  BeginScene* title() { return dynamic_cast<BeginScene*>(game.scene()); }
  engine::MenuItemSprite* named(const char* name) {
    return dynamic_cast<engine::MenuItemSprite*>(title()->getNamedNode(name));
  }
};

TEST_F(TitleBoards, OptionBoardEnablesItsButtonsOnlyOnArrival) {
  // The save text is fields joined by `$`. The second is music and the third sound effects, 1 for
  // on; both are on here.
  start(20, "1$1$1$0$-1");
  ASSERT_NE(title(), nullptr);
  OptionLayer* options = title()->getOptionLayer();
  EXPECT_FALSE(options->isVisible());
  EXPECT_FALSE(options->getMusicButton()->isEnabled());

  tap(named("buttonoption"));
  EXPECT_TRUE(options->isVisible());
  // The title's own buttons are off while the board is up, so a tap cannot reach them behind it.
  EXPECT_FALSE(named("buttonstartgame")->isEnabled());
  EXPECT_FALSE(named("buttonrate")->isEnabled());

  // Mid-slide: a click on the music switch does nothing.
  game.frames(10);
  tap(options->getMusicButton());
  EXPECT_TRUE(game.model()->getSavedData()->isMusicOn());
  EXPECT_FALSE(options->getMusicButton()->isEnabled());

  // Together with the ten frames above, this gives the board time to finish its slide; its buttons
  // work from then on.
  wait(0.5f);
  EXPECT_TRUE(options->getMusicButton()->isEnabled());
  const engine::Size screen = game.model()->getDisplayResolutionSize();
  EXPECT_FLOAT_EQ(options->getMenuFace()->getPositionY(), screen.height / 2);

  tap(options->getCloseButton());
  // Closing turns the board's buttons off at once, while the title's come back after the slide
  // out. In between, neither set reacts, so a second tap cannot start something else mid-slide.
  EXPECT_FALSE(options->getMusicButton()->isEnabled());
  game.frames(10);
  EXPECT_FALSE(named("buttonstartgame")->isEnabled());  // still sliding out
  wait(0.5f);
  EXPECT_FALSE(options->isVisible());
  EXPECT_TRUE(named("buttonstartgame")->isEnabled());
  // The board is parked off the screen at -500, ready to slide in again.
  EXPECT_FLOAT_EQ(options->getMenuFace()->getPositionY(), -500);
}

TEST_F(TitleBoards, OptionLabelsFollowTheSavedFile) {
  start(20, "1$0$1$0$-1");
  OptionLayer* options = title()->getOptionLayer();
  EXPECT_EQ(textOf(options->getMusicButton()->getNormalImage()), "MUSIC - OFF");
  EXPECT_EQ(textOf(options->getSfxButton()->getSelectedImage()), "SFX - ON");

  // Opened directly instead of through the title's button. The wait is still needed, because the
  // switches are disabled until the board has arrived.
  options->show();
  wait(0.5f);
  tap(options->getMusicButton());
  EXPECT_EQ(game.log->codes.back(), EVENT_MUSIC_TOGGLED);
  // A button draws one of two images, each with its own label, so a toggle has to change both or
  // the caption would flip back while the button is pressed.
  EXPECT_EQ(textOf(options->getMusicButton()->getNormalImage()), "MUSIC - ON");
  EXPECT_EQ(textOf(options->getMusicButton()->getSelectedImage()), "MUSIC - ON");
  // The save is written within the tap itself: nothing waits between the tap and this check. Only
  // the second field has gone from 0 to 1.
  EXPECT_EQ(game.files.savedText(), "1$1$1$0$-1");

  tap(options->getSfxButton());
  EXPECT_EQ(textOf(options->getSfxButton()->getNormalImage()), "SFX - OFF");
  EXPECT_EQ(game.files.savedText(), "1$1$0$0$-1");
}

TEST_F(TitleBoards, BackKeyClosesOptionsThenAsksAndOkEndsWithoutEvents) {
  start(20, "1$1$1$0$-1");
  title()->getOptionLayer()->show();
  wait(0.5f);
  // The first back key is used up by closing the options; the confirm board must stay hidden until
  // the second.
  engine::Input::getInstance().backKey();
  wait(0.6f);
  EXPECT_FALSE(title()->getOptionLayer()->isVisible());
  EXPECT_FALSE(title()->getConfirmLayer()->isVisible());

  engine::Input::getInstance().backKey();
  EXPECT_TRUE(title()->getConfirmLayer()->isVisible());
  wait(0.5f);
  // Counted just before the tap, so an event fired on the way out would show as a difference.
  const std::size_t events = game.log->codes.size();
  tap(title()->getConfirmLayer()->getOkButton());
  EXPECT_TRUE(engine::Director::getInstance().isEnded());
  EXPECT_EQ(game.log->codes.size(), events);
}

TEST_F(TitleBoards, StartButtonWorksOnceAndTwitterStaysHidden) {
  start(20, "1$1$1$0$-1");
  EXPECT_FALSE(named("buttontwitter")->isVisible());
  // Kept in a variable because `named()` goes through `title()`, which is null once another scene
  // is running.
  engine::MenuItemSprite* startButton = named("buttonstartgame");
  tap(startButton);
  EXPECT_FALSE(startButton->isEnabled());
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_EQ(game.log->codes.back(), EVENT_OPEN_CHAPTERS);
}

TEST_F(TitleBoards, ButtonsSitOnTheOptionsLine) {
  start(20, "1$1$1$0$-1");
  const float w = game.model()->getDisplayResolutionSize().width;
  EXPECT_FLOAT_EQ(named("buttonstartgame")->getPositionX(), w / 2);
  EXPECT_FLOAT_EQ(named("buttonoption")->getPositionX(), w / 2);
  EXPECT_FLOAT_EQ(named("buttonstartgame")->getPositionY() - named("buttonoption")->getPositionY(), 45);
  // These two keep fixed distances from the left edge, 28 and 76, while the buttons above follow
  // the screen's width.
  EXPECT_FLOAT_EQ(named("buttonrate")->getPositionX(), 28);
  EXPECT_FLOAT_EQ(named("buttonfacebook")->getPositionX(), 76);
  EXPECT_FLOAT_EQ(named("buttonrate")->getPositionY(), named("buttonoption")->getPositionY());
}

TEST_F(TitleBoards, HeldButtonShowsOneOverlayOnBothImagesUntilReleased) {
  start(20, "1$1$1$0$-1");
  engine::MenuItemSprite* rate = named("buttonrate");
  // A point inside the button, turned from its own coordinates into the world coordinates the
  // touch is given in.
  const engine::Vec2 centre = rate->convertToWorldSpace(engine::Vec2(20, 20));
  engine::Input::getInstance().touchBegan(1, centre);
  game.frames(3);
  for (engine::Node* image : {rate->getNormalImage(), rate->getSelectedImage()}) {
    int overlays = 0;
    // Adds one for each child with the overlay's tag. Counting them shows a duplicate, which a
    // lookup by tag would hide: an overlay added on every held frame would pile up over the three
    // frames.
    for (engine::Node* child : image->getChildren()) overlays += child->getTag() == ButtonFlash::kOverlayTag;
    EXPECT_EQ(overlays, 1);
  }
  engine::Input::getInstance().touchEnded(1, centre);
  game.frames(1);
  // Released: the next frame's check takes the overlay away, the click's own flash included.
  EXPECT_EQ(rate->getNormalImage()->getChildByTag(ButtonFlash::kOverlayTag), nullptr);
  EXPECT_EQ(rate->getSelectedImage()->getChildByTag(ButtonFlash::kOverlayTag), nullptr);
  // The touch ended inside the button, so the release also counts as a click.
  EXPECT_EQ(game.log->codes.back(), EVENT_RATE);
}

TEST(ButtonFlashTest, OverlayIsAddedOnceAndRemovedSafely) {
  harness::resetGame();
  engine::Ptr<engine::Node> sprite(engine::Node::create());
  sprite->setContentSize(engine::Size(100, 40));
  // Removing an overlay that is not there must do nothing.
  ButtonFlash::flashOff(sprite.get());
  ButtonFlash::flashOn(sprite.get());
  ButtonFlash::flashOn(sprite.get());
  ASSERT_EQ(sprite->getChildrenCount(), 1u);
  engine::Node* overlay = sprite->getChildren().front();
  EXPECT_EQ(overlay->getTag(), ButtonFlash::kOverlayTag);
  // For a 100 x 40 sprite the overlay is 6 narrower and 4 lower: 94 x 36.
  EXPECT_FLOAT_EQ(overlay->getContentSize().width, 94);
  EXPECT_FLOAT_EQ(overlay->getContentSize().height, 36);
  EXPECT_FLOAT_EQ(overlay->getPositionX(), 4);
  ButtonFlash::flashOff(sprite.get());
  EXPECT_EQ(sprite->getChildrenCount(), 0u);
  harness::resetGame();
}

}  // namespace
