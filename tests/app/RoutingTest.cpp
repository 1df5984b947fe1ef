// Start-up and the game-flow routing, driven through the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/EventCodes.h"
#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/app/BusinessHandler.h"
#include "tests/app/GameHarness.h"

namespace {

using harness::count;

// Fires event codes at a complete game and checks what comes out: the running scene, the model's
// state and counters, the scrambled save file, and the recorded shell, sound and analytics calls.
// An event leaves through the running scene and reaches the game's own handler first, then the
// harness log. The recorders hand over their calls and forget them, so a test empties them before
// the step it measures. In the save text the expected values show the fields in order: highest
// level opened, music, sound effects, shared flag, last level played (-1 before the first).
class Routing : public ::testing::Test {
 protected:
  // The assets have to be on disk before the launch, and the fade has to end before events are
  // fired. The last two calls throw away what start-up recorded, so a test sees only the calls it
  // caused itself.
  void SetUp() override {
    game.useAssets(20, "1$1$1$0$-1");
    game.launch();
    game.settle();
    game.shell();
    game.sounds();
  }

  // From the title to a level in play (the handler's reaction to a chosen level).
  void enterLevel(int n) {
    // Each event goes out through whichever scene runs at that moment, so the level choice is
    // fired from the chapter scene. The choice is not checked against the opened levels: a save
    // that has opened only level 1 still enters level 3 or 20.
    game.fire(EVENT_OPEN_CHAPTERS);
    game.fireInt(EVENT_LEVEL_CHOSEN, n);
    game.shell();
  }

  // GoogleTest builds a new fixture for each test, so counters, the once-per-run flags and the
  // save file start afresh every time.
  harness::Game game;
};

TEST(StartUp, GeometryFollowsTheFrameAspect) {
  harness::Game game(engine::Size(1920, 1080));
  game.useAssets(20, "1$1$1$0$-1");
  game.launch();
  // The height is held at 320 and the width follows the frame: 320 × 1920 / 1080 = 568.9. The move
  // vector is half of what exceeds a width of 480: (568.9 - 480) / 2 = 44.4.
  const engine::Size visible = game.model()->getDisplayResolutionSize();
  EXPECT_NEAR(visible.width, 568.9f, 0.05f);
  EXPECT_FLOAT_EQ(visible.height, 320);
  EXPECT_NEAR(game.model()->getVectorMove().x, 44.4f, 0.05f);
  EXPECT_FLOAT_EQ(game.model()->getVectorMove().y, 0);
  EXPECT_DOUBLE_EQ(engine::Director::getInstance().getAnimationInterval(), 1.0 / 60);
}

// Stands outside the fixture because its set-up would discard the preload calls checked here.
TEST(StartUp, PreloadsEverySoundThenShowsTheTitleWithItsMusic) {
  harness::Game game;
  game.useAssets(20, "1$1$1$0$-1");
  game.launch();
  std::vector<std::string> calls = game.sounds();
  // Thirteen effects (1001 to 1013, indexes 0 to 12) come before eight music tracks (10000 to
  // 10007, indexes 13 to 20). The exact total also shows that no music plays before the first
  // frame.
  ASSERT_EQ(calls.size(), 21u);
  EXPECT_EQ(calls.front(), "preloadEffect sounds/sound-1001.mp3");
  EXPECT_EQ(calls[12], "preloadEffect sounds/sound-1013.mp3");
  EXPECT_EQ(calls[13], "preloadMusic sounds/sound-10000.mp3");
  EXPECT_EQ(calls.back(), "preloadMusic sounds/sound-10007.mp3");
  EXPECT_EQ(game.sceneName(), "title");
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_MENU);

  game.frames(1);
  EXPECT_EQ(count(game.sounds(), "playMusic sounds/sound-10002.mp3 loop"), 1);
}

TEST_F(Routing, AdvertisementEveryThirdCountedActionWithTheNestedPause) {
  enterLevel(1);
  ASSERT_EQ(game.sceneName(), "game");
  ASSERT_EQ(game.model()->getGameState(), GAME_STATE_TRANSIT);

  // Pausing counts and resuming does not; entering the level left the counter at 0.
  game.fire(EVENT_PAUSE);  // 1
  game.fire(EVENT_RESUME);
  game.fire(EVENT_PAUSE);  // 2
  game.fire(EVENT_RESUME);
  EXPECT_EQ(count(game.shell(), ":showFullAds:"), 0);

  // The replay counts 3: the advertisement, and the new scene pauses behind it (4, no second ad).
  game.fire(EVENT_HERO_DEAD);
  EXPECT_EQ(game.model()->getNumberDead(), 4);
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_PAUSED);
  // Kept in a variable because reading the commands empties the list, and two counts are needed
  // from it.
  std::vector<std::string> shell = game.shell();
  EXPECT_EQ(count(shell, ":showFullAds:"), 1);
  EXPECT_EQ(count(shell, ":replay:"), 1);

  game.fire(EVENT_RESUME);
  game.fire(EVENT_PAUSE);  // 5
  game.fire(EVENT_RESUME);
  EXPECT_EQ(count(game.shell(), ":showFullAds:"), 0);

  // The next level counts 6, the nested pause 7.
  game.fire(EVENT_LEVEL_WON);
  // 5 from the last pause, 1 for the won level and 1 for the pause behind the advertisement. The
  // sixth action brings the second advertisement, since 6 is again a multiple of three.
  EXPECT_EQ(game.model()->getNumberDead(), 7);
  EXPECT_EQ(game.model()->getLevel(), 2);
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_PAUSED);
  EXPECT_EQ(count(game.shell(), ":showFullAds:"), 1);
}

TEST_F(Routing, LevelWonUnlocksAndSavesTheNextLevel) {
  enterLevel(1);
  game.fire(EVENT_LEVEL_WON);
  EXPECT_EQ(game.model()->getLevel(), 2);
  EXPECT_EQ(game.model()->getSavedData()->getLevel(), 2);
  // The new scene passes the model's EVENT_LEVEL_STARTED on: level 2 is the last one played.
  EXPECT_EQ(game.files.savedText(), "2$1$1$0$2");
  // The won level counts once. At 1 no advertisement is due, so no nested pause follows; with one
  // the counter would read 2.
  EXPECT_EQ(game.model()->getNumberDead(), 1);
}

TEST_F(Routing, QuittingAlwaysAsksForAnAdvertisement) {
  enterLevel(1);
  game.fire(EVENT_PAUSE);
  // Drops whatever the pause sent, so the advertisement counted below can only come from quitting.
  game.shell();
  game.fire(EVENT_QUIT_LEVEL);
  std::vector<std::string> shell = game.shell();
  EXPECT_EQ(count(shell, ":showFullAds:"), 1);
  EXPECT_EQ(count(shell, ":play:"), 1);
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_MENU);
  // The 1 is the pause. Quitting shows its advertisement without touching the counter, so it does
  // not shift the every-third rhythm.
  EXPECT_EQ(game.model()->getNumberDead(), 1);
}

TEST_F(Routing, RatePromptOncePerRunPlayEveryTime) {
  game.fire(EVENT_OPEN_CHAPTERS);
  EXPECT_EQ(game.shell(), (std::vector<std::string>{":play:", ":rate:"}));
  game.fire(EVENT_OPEN_TITLE);
  EXPECT_EQ(game.sceneName(), "title");
  game.fire(EVENT_OPEN_CHAPTERS);
  // This read covers the return to the title as well, so it also shows that opening the title
  // sends no command.
  EXPECT_EQ(game.shell(), (std::vector<std::string>{":play:"}));
  EXPECT_FALSE(game.model()->isFirstRate());
}

TEST_F(Routing, SharePayloadHasFiveFieldsAndMarksTheShare) {
  game.fire(EVENT_SHARE_FACEBOOK);
  std::vector<std::string> shell = game.shell();
  ASSERT_EQ(shell.size(), 1u);
  std::vector<std::string> fields;
  std::string rest = shell[0];
  // Splits at each separator, which is 7 characters long, hence at + 7. The text after the last
  // separator has none behind it and is added after the loop: four separators give five fields.
  for (std::size_t at; (at = rest.find(":break:")) != std::string::npos; rest = rest.substr(at + 7))
    fields.push_back(rest.substr(0, at));
  fields.push_back(rest);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0], "Brawlvex (iOS/Android) Apps");
  EXPECT_EQ(fields[2], "Would you like to try Brawlvex?");
  EXPECT_TRUE(game.model()->getSavedData()->isSharedSocial());
  EXPECT_EQ(game.files.savedText(), "1$1$1$1$-1");

  // Level 20 equals the number of levels in the fixture's catalogue, and the payload then carries
  // the winning text. It is built directly here, so no share command is sent.
  game.model()->getSavedData()->setLevel(20);
  EXPECT_NE(game.app->getHandler()->buildSharePayload().find(":break:I won this game, do you wanna try?:break:"), std::string::npos);

  game.fire(EVENT_SHARE_TWITTER);
  EXPECT_EQ(game.shell(), (std::vector<std::string>{":shareTwitter:"}));
  game.fire(EVENT_RATE);
  EXPECT_EQ(game.shell(), (std::vector<std::string>{":openRate:"}));
}

TEST_F(Routing, TwitterShareAloneOpensShareGatedLevels) {
  // The fixture's save starts with the shared flag at 0 and no Facebook share comes first, so the
  // 1 in the fourth field is due to this event.
  game.fire(EVENT_SHARE_TWITTER);
  EXPECT_TRUE(game.model()->getSavedData()->isSharedSocial());
  EXPECT_EQ(game.files.savedText(), "1$1$1$1$-1");
}

TEST_F(Routing, OptionTogglesStoreAndSave) {
  struct Case {
    int code;
    int argument;
    const char* saved;
  };
  // The rows build on each other and must keep their order: effects off, music off as well,
  // effects back on while music stays off, then music on, which restores the starting text.
  const Case cases[] = {
      {EVENT_SFX_TOGGLED, 0, "1$1$0$0$-1"},
      {EVENT_MUSIC_TOGGLED, 0, "1$0$0$0$-1"},
      {EVENT_SFX_TOGGLED, 1, "1$0$1$0$-1"},
      {EVENT_MUSIC_TOGGLED, 1, "1$1$1$0$-1"},
  };
  for (const Case& c : cases) {
    game.fireInt(c.code, c.argument);
    EXPECT_EQ(game.files.savedText(), c.saved) << c.code << " " << c.argument;
  }
}

TEST_F(Routing, LevelStartedRemembersTheLevelAndStartsASession) {
  enterLevel(3);
  // Entering the level has already fired one level start, so its analytics calls are dropped
  // before the event is fired again by hand.
  game.backend.takeAnalyticsCalls();
  game.fire(EVENT_LEVEL_STARTED);
  EXPECT_EQ(game.model()->getSavedData()->getLastLevelPlayed(), 3);
  // Only the last field changes; playing level 3 does not raise the highest opened level.
  EXPECT_EQ(game.files.savedText(), "1$1$1$0$3");
  EXPECT_EQ(game.backend.takeAnalyticsCalls().size(), 1u);
}

TEST_F(Routing, GameCompletedLeavesTheLevelForTheChapters) {
  enterLevel(20);
  game.fire(EVENT_GAME_COMPLETED);
  EXPECT_EQ(game.sceneName(), "chapter");
  EXPECT_EQ(game.model()->getGameState(), GAME_STATE_MENU);
  EXPECT_EQ(count(game.shell(), ":play:"), 1);
}

TEST_F(Routing, UnlistedCodesChangeNothing) {
  enterLevel(2);
  const std::string savedBefore = game.files.savedText();
  // Comparing the pointer, not the name, also catches a scene replaced by another of the same
  // kind.
  AbstractScene* sceneBefore = game.scene();
  for (int code : {2, 10, 11, 12, 13, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 99, -1}) {
    game.fire(code);
    EXPECT_EQ(game.scene(), sceneBefore) << code;
    EXPECT_EQ(game.model()->getGameState(), GAME_STATE_TRANSIT) << code;
    EXPECT_EQ(game.model()->getNumberDead(), 0) << code;
    EXPECT_EQ(game.model()->getLevel(), 2) << code;
  }
  // Read once after the loop, so it covers the commands of all the codes together.
  EXPECT_TRUE(game.shell().empty());
  EXPECT_EQ(game.files.savedText(), savedBefore);
}

TEST_F(Routing, EveryEventReachesTheControllerInOrder) {
  enterLevel(1);
  game.fire(EVENT_PAUSE);
  // The log is never emptied, so only its end is compared. Opening the chapters, the level start,
  // the choice and the pause make at least four entries, which keeps end() - 3 in range.
  const std::vector<int> tail(game.log->codes.end() - 3, game.log->codes.end());
  // The level's start, fired while the choice is being handled, is logged before the choice.
  EXPECT_EQ(tail, (std::vector<int>{EVENT_LEVEL_STARTED, EVENT_LEVEL_CHOSEN, EVENT_PAUSE}));
}

TEST_F(Routing, BackgroundPausesAudioAndEndsTheSession) {
  game.backend.takeAnalyticsCalls();
  game.app->enterBackground();
  EXPECT_FALSE(engine::Director::getInstance().isAnimating());
  // The whole list is compared, so both the order and the absence of other calls matter.
  EXPECT_EQ(game.sounds(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));
  EXPECT_EQ(game.backend.takeAnalyticsCalls(), (std::vector<std::string>{"endSession"}));
  game.app->enterForeground();
  EXPECT_TRUE(engine::Director::getInstance().isAnimating());
  EXPECT_EQ(game.sounds(), (std::vector<std::string>{"resumeMusic", "resumeAllEffects"}));
  EXPECT_EQ(game.backend.takeAnalyticsCalls().size(), 1u);
}

TEST_F(Routing, ChooseLevelFiresTheLevelSelectionEvent) {
  // Goes straight from the title to the level, without opening the chapters first.
  ASSERT_TRUE(game.app->chooseLevel(5));
  EXPECT_EQ(game.sceneName(), "game");
  EXPECT_EQ(game.model()->getLevel(), 5);
  // The game scene forwards the model's level start: the level is remembered and saved.
  const std::vector<int> tail(game.log->codes.end() - 2, game.log->codes.end());
  EXPECT_EQ(tail, (std::vector<int>{EVENT_LEVEL_STARTED, EVENT_LEVEL_CHOSEN}));
  EXPECT_EQ(game.files.savedText(), "1$1$1$0$5");
  EXPECT_EQ(count(game.shell(), ":replay:"), 1);
}

}  // namespace
