// The level played through the game model: its step drives the level, and the hero and the boss
// decide the result, which is announced after its delay while the level keeps running.
#include "engine/AudioPlayer.h"
#include "engine/headless/RecordingAudioPlayer.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using engine::Vec2;

class ResultTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    engine::AudioPlayer::setInstance(&audio);
  }
  void TearDown() override {
    model()->quit();
    engine::AudioPlayer::setInstance(nullptr);
    LevelTest::TearDown();
  }
  static GameModel* model() { return GameModel::getInstance(); }

  // Starts level n with no transit; the first model step already plays it.
  void start(int n) {
    model()->transit(0);
    model()->play(n);
    level = model()->getCurrentLevel();
    step(1);
    ASSERT_EQ(model()->getGameState(), GAME_STATE_PLAYING);
    hero().setAppear(false);
    hero().getBody()->setVelocity(Vec2(0, 0));
    hero().setPosition(Vec2(300, 114));
  }
  void step(int count) {
    for (int i = 0; i < count; ++i) model()->update(kFrame);
  }
  // Frames until `code` is fired, at most `limit`.
  int framesUntil(int code, int limit) {
    for (int i = 1; i <= limit; ++i) {
      step(1);
      if (!log->of(code).empty()) return i;
    }
    return -1;
  }

  engine::RecordingAudioPlayer audio;
};

TEST_F(ResultTest, ModelStepRunsTheLevel) {
  start(1);
  const float t = level->getGameTime();
  step(30);
  EXPECT_NEAR(level->getGameTime() - t, 0.5f, 1e-4);
}

TEST_F(ResultTest, DeadHeroLosesAfterOneSecond) {
  start(1);
  hero().setHP(0);
  hero().ko();
  step(1);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_DEAD);
  const float t = level->getGameTime();
  EXPECT_NEAR(framesUntil(EVENT_HERO_DEAD, 200), 60, 1);
  EXPECT_GT(level->getGameTime(), t + 0.95f);  // the level kept running meanwhile
}

TEST_F(ResultTest, LeavingThroughTheExitWinsAfterOneSecond) {
  start(2);
  level->createEndzone(engine::Size(40, 100));
  hero().setPosition(Vec2(450, 114));
  step(1);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_WON);
  EXPECT_NEAR(framesUntil(EVENT_LEVEL_WON, 200), 60, 1);
  EXPECT_TRUE(log->of(EVENT_HERO_DEAD).empty());
}

TEST_F(ResultTest, BossAtExactlyZeroWinsAfterTwoSecondsEvenIfTheHeroDies) {
  start(4);
  level->getBoss()->setHP(0.5f);
  step(5);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_PLAYING);

  level->getBoss()->setHP(0);
  hero().setHP(0);
  hero().ko();
  step(1);
  EXPECT_EQ(model()->getGameState(), GAME_STATE_WON);
  EXPECT_NEAR(framesUntil(EVENT_LEVEL_WON, 300), 120, 1);
  EXPECT_TRUE(log->of(EVENT_HERO_DEAD).empty());
}

}  // namespace
}  // namespace leveltest
