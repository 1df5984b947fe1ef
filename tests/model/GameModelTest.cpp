// The game model: its states, timers, level sequence and the lock and share rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/headless/RecordingAudioPlayer.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/GameEventListener.h"
#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/visuals/AnimationCatalogue.h"
#include "tests/app/GameHarness.h"

namespace {

// Collects the codes the model fires.
class ModelEvents : public engine::Ref {
 public:
  void onEvent(GameEvent* event) { codes.push_back(event->getEventCode()); }
  // Kept in firing order and not cleared between calls, so a test can compare the whole sequence.
  std::vector<int> codes;
};

class GameModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::resetGame();
    engine::AudioPlayer::setInstance(&audio);
    // Eight levels, of which only level 3 asks for a share. Both assets are set before a test
    // first uses the model, because a fresh model reads them when it starts.
    files.setCatalogueAsset(harness::catalogueJson(8, {3}));
    // The first field is the highest level reached, 5, and the last is the last level played, with
    // -1 for none.
    files.setSaveAsset("5$1$1$0$-1");
  }
  void TearDown() override {
    // The game is reset while the recording player is still installed. The player is then
    // detached, because it is a member of the fixture and the global pointer would outlive it.
    harness::resetGame();
    engine::AudioPlayer::setInstance(nullptr);
  }

  GameModel* model() { return GameModel::getInstance(); }
  // Goes through the director, so the model's step runs from the scheduler as in the game instead
  // of being called directly.
  void frame(float dt = 1.0f / 60) { engine::Director::getInstance().drawFrame(dt); }
  // Only events fired after this call are recorded, so it comes before the action under test.
  void listen() {
    GameEventListener* listener = GameEventListener::create();
    listener->setHandlerObject(&events);
    listener->setHandlerFunction(gameEventHandler(&ModelEvents::onEvent));
    model()->addEventListener(listener);
  }

  harness::Files files;
  engine::RecordingAudioPlayer audio;
  ModelEvents events;
};

TEST_F(GameModelTest, StartsInTheMenuWithNothingCounted) {
  EXPECT_EQ(model()->getGameState(), GAME_STATE_MENU);
  EXPECT_EQ(model()->getLevel(), -1);
  EXPECT_EQ(model()->getCurrentLevel(), nullptr);
  EXPECT_EQ(model()->getNumberDead(), 0);
  EXPECT_TRUE(model()->isFirstRate());
  EXPECT_EQ(model()->getMapData()->getLevelSize(), 8);
  EXPECT_EQ(model()->getSavedData()->getLevel(), 5);
  EXPECT_EQ(model()->getAnimations().size(), AnimationCatalogue::entries().size());
}

TEST_F(GameModelTest, PlayFiresLevelStartedAndEntersTheTransit) {
  listen();
  model()->play(3);
  EXPECT_EQ(model()->getLevel(), 3);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_TRANSIT);
  // Compares the whole list, so a second event fired by play would fail as well.
  EXPECT_EQ(events.codes, std::vector<int>{EVENT_LEVEL_STARTED});
  EXPECT_EQ(model()->getNumberDead(), 0);
}

TEST_F(GameModelTest, TransitEndsInTheFirstFramePastItsTime) {
  // The transit's length is set before play, which then enters a transit of that length.
  model()->transit(1.0f);
  model()->play(1);
  // 0.25 s steps are exact in binary: after four frames the timer is exactly 0, not below.
  for (int i = 0; i < 4; ++i) frame(0.25f);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_TRANSIT);
  // The fifth step takes the timer from 0 to -0.25, the first value below zero, and that ends the
  // transit.
  frame(0.25f);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_PLAYING);
}

TEST_F(GameModelTest, OnlyPauseNextAndReplayAreCounted) {
  struct Step {
    const char* name;
    void (*run)(GameModel*);
    int counted;
    int state;
  };
  // The steps run in this order on one model, each starting from the state the previous one left.
  // Resume, for example, needs the pause before it.
  const Step steps[] = {
      {"play", [](GameModel* m) { m->play(1); }, 0, GAME_STATE_TRANSIT},
      {"pause", [](GameModel* m) { m->pause(); }, 1, GAME_STATE_PAUSED},
      {"resume", [](GameModel* m) { m->resume(); }, 0, GAME_STATE_PLAYING},
      {"next", [](GameModel* m) { m->next(); }, 1, GAME_STATE_TRANSIT},
      {"replay", [](GameModel* m) { m->replay(); }, 1, GAME_STATE_TRANSIT},
      {"quit", [](GameModel* m) { m->quit(); }, 0, GAME_STATE_MENU},
  };
  for (const Step& step : steps) {
    // The counter adds up over the steps, so each one is judged by its difference; the total after
    // all six is 3.
    const int before = model()->getNumberDead();
    step.run(model());
    EXPECT_EQ(model()->getNumberDead() - before, step.counted) << step.name;
    EXPECT_EQ(model()->getGameState(), step.state) << step.name;
  }
  // Next raised the level from 1 to 2, and neither replay nor quit changed it.
  EXPECT_EQ(model()->getLevel(), 2);  // play(1), then next
}

TEST_F(GameModelTest, ResumeSkipsWhatIsLeftOfTheTransit) {
  model()->transit(1.0f);
  model()->play(1);
  model()->pause();
  // A frame while paused must not move the state on. No frame ran before the pause, so resume has
  // the whole second of transit to skip.
  frame();
  EXPECT_EQ(model()->getGameState(), GAME_STATE_PAUSED);
  model()->resume();
  EXPECT_EQ(model()->getGameState(), GAME_STATE_PLAYING);
}

TEST_F(GameModelTest, LastMapAndUnlockedLevels) {
  model()->setLevel(8);
  EXPECT_TRUE(model()->isLastMap());
  model()->setLevel(7);
  EXPECT_FALSE(model()->isLastMap());

  // True means locked. The save's highest level is 5, so 5 is open and 6 is the first locked one.
  EXPECT_FALSE(model()->checkLevelLock(5));
  EXPECT_TRUE(model()->checkLevelLock(6));
  model()->getSavedData()->setLevel(4);
  EXPECT_TRUE(model()->checkLevelLock(5));

  // A highest level below 1 (no asset, or a garbage save) still leaves the first level open.
  for (int highest : {0, -1, -100}) {
    model()->getSavedData()->setLevel(highest);
    EXPECT_FALSE(model()->checkLevelLock(1)) << highest;
    EXPECT_TRUE(model()->checkLevelLock(2)) << highest;
    // The minimum of one open level is applied by the check alone; the saved value stays as it
    // was.
    EXPECT_EQ(model()->getSavedData()->getLevel(), highest);
  }
}

TEST_F(GameModelTest, UpdateLevelOnlyRaisesTheHighestLevel) {
  model()->setLevel(3);
  model()->updateLevel();
  // Level 3 is below the saved 5, so nothing changes; level 6 below is higher and replaces it.
  EXPECT_EQ(model()->getSavedData()->getLevel(), 5);
  model()->setLevel(6);
  model()->updateLevel();
  model()->updateLastLevelPlayed();
  EXPECT_EQ(model()->getSavedData()->getLevel(), 6);
  EXPECT_EQ(model()->getSavedData()->getLastLevelPlayed(), 6);
}

TEST_F(GameModelTest, ShareGateOpensOnlyWhenShared) {
  // True means the level may be played as far as sharing goes, not that a share is required. Level
  // 3 gives false until the save's shared flag is set.
  EXPECT_TRUE(model()->checkLevelRequireSocial(2));
  EXPECT_FALSE(model()->checkLevelRequireSocial(3));
  EXPECT_TRUE(model()->checkLevelRequireSocial(99));  // outside the catalogue: no share needed
  model()->getSavedData()->setSharedSocial(true);
  EXPECT_TRUE(model()->checkLevelRequireSocial(3));
}

TEST_F(GameModelTest, SoundOptionsSetTheVolumesEveryFrame) {
  model()->getSavedData()->setMusicOn(false);
  for (int state : {GAME_STATE_MENU, GAME_STATE_TRANSIT, GAME_STATE_PAUSED}) {
    model()->setGameState(state);
    // Put back before each frame, so a volume of 0 afterwards must come from the model's step in
    // this state and not from the previous pass.
    audio.setBackgroundMusicVolume(0.7f);
    frame();
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f) << state;
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f) << state;
  }
  // Swaps the two options to show that each one drives only its own volume.
  model()->getSavedData()->setSfxOn(false);
  model()->getSavedData()->setMusicOn(true);
  frame();
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST_F(GameModelTest, StepRunsAtPriorityOneBeforeSceneSteps) {
  std::vector<std::string> order;
  // The scene step is scheduled before the probe, yet priority 2 must still make it run last.
  engine::Director::getInstance().getScheduler().schedule([&](float) { order.push_back("scene"); }, &order,
                                                          "scene", 2);
  model()->getSavedData()->setMusicOn(false);
  // Shares priority 1 with the model's step and detects it through the volume: with music off, 0
  // means the model has already run in this frame.
  engine::Director::getInstance().getScheduler().schedule(
      [&](float) { order.push_back(audio.getBackgroundMusicVolume() == 0.0f ? "after model" : "before model"); },
      &audio, "probe", 1);
  // Any value but 0 would do; without it the probe could find a 0 that was there before the frame.
  audio.setBackgroundMusicVolume(0.5f);
  frame();
  EXPECT_EQ(order, (std::vector<std::string>{"after model", "scene"}));
  // The callbacks capture locals by reference and the director outlives the test, so a later frame
  // would call into dead objects if they stayed scheduled.
  engine::Director::getInstance().getScheduler().unscheduleAllForTarget(&order);
  engine::Director::getInstance().getScheduler().unscheduleAllForTarget(&audio);
}

}  // namespace
