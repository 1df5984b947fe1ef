// Which sound follows which event: level music by chapter, the punch effects by combo number,
// hits, checkpoints and the title music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/BusinessHandler.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/level/Level.h"
#include "game/objects/Man.h"
#include "game/visuals/Face.h"
#include "tests/app/GameHarness.h"

namespace {

class SoundTable : public ::testing::Test {
 protected:
  void SetUp() override {
    game.useAssets(20, "20$1$1$0$-1");
    game.launch();
    game.settle();
    game.fire(EVENT_OPEN_CHAPTERS);
    game.fireInt(EVENT_LEVEL_CHOSEN, 1);
    game.settle();
    game.frames(150);  // the chosen level's own music comes in before the cases start
    // Discards the calls recorded while the game opened, so that each test begins with an empty
    // record.
    game.sounds();
  }

  // Hands the event straight to the sound handler, so a test sees its sounds without firing the
  // event through the game.
  void sound(GameEvent* event) { game.app->getHandler()->processSoundEvent(event); }
  void sound(int code) {
    GameEvent* event = GameEvent::create();
    event->setEventCode(code);
    sound(event);
  }
  // The effects and music played over the next `seconds`.
  std::vector<std::string> played(float seconds) {
    // The cast cuts off a part frame and the extra frame makes up for it: 0.05 s gives 3 + 1 = 4
    // frames.
    game.frames(static_cast<int>(seconds * 60) + 1);
    std::vector<std::string> plays;
    for (const std::string& call : game.sounds())
      if (call.rfind("play", 0) == 0 || call.rfind("stop", 0) == 0) plays.push_back(call);
    // Volume, pause and resume calls are filtered out, so the steps of a fade do not disturb the
    // comparisons.
    return plays;
  }
  Man* hero() { return game.model()->getCurrentLevel()->getMan(); }

  harness::Game game;
};

std::string effect(int id) { return "playEffect sounds/sound-" + std::to_string(id) + ".mp3"; }
std::string music(int id) { return "playMusic sounds/sound-" + std::to_string(id) + ".mp3 loop"; }

TEST_F(SoundTable, LevelMusicByChapterAndBossLevel) {
  struct Case {
    int level;
    int track;
  };
  // Chapters have four levels here. Levels 1, 5, 11, 14 and 17 give the tracks of chapters one to
  // five, while 4 and 16 each end a chapter and share track 10000. No two neighbouring cases use
  // the same track, because a track already playing would not start again.
  const Case cases[] = {{4, 10000}, {5, 10004}, {1, 10003}, {11, 10005}, {16, 10000}, {17, 10007}, {14, 10006}};
  for (const Case& c : cases) {
    game.model()->setLevel(c.level);
    sound(EVENT_LEVEL_STARTED);
    EXPECT_TRUE(played(0.9f).empty()) << c.level;  // due after 1.0 s, then a 1.0 s fade
    // Together with the 0.9 s before it, this covers about 2.2 s, enough for the delay and the
    // whole fade, so the next case starts with nothing pending.
    EXPECT_EQ(played(1.3f), std::vector<std::string>{music(c.track)}) << c.level;
  }
  game.model()->setLevel(21);  // no sixth chapter: everything stops
  sound(EVENT_LEVEL_STARTED);
  EXPECT_EQ(played(1.1f), (std::vector<std::string>{"stopMusic", "stopAllEffects"}));
}

TEST_F(SoundTable, PunchEffectsFollowTheComboNumber) {
  ASSERT_NE(game.model()->getCurrentLevel(), nullptr);
  struct Case {
    int punch;
    bool newPunch;
    std::vector<std::string> effects;
  };
  // Punches 1 and 3 share one pair of effects and punch 2 has the other. The last case is not a
  // new punch and stays silent.
  const Case cases[] = {
      {1, true, {effect(1005), effect(1006)}},
      {2, true, {effect(1003), effect(1004)}},
      {3, true, {effect(1005), effect(1006)}},
      {4, false, {}},
  };
  for (const Case& c : cases) {
    hero()->setCurrentPunch(c.punch);
    hero()->setNewPunch(c.newPunch);
    sound(EVENT_PUNCH_PRESSED);
    EXPECT_EQ(played(0.1f), c.effects) << c.punch;
  }
  hero()->setCurrentPunch(0);
  hero()->setNewPunch(true);
  sound(EVENT_PUNCH_PRESSED);
  const std::vector<std::string> first = played(0.1f);
  ASSERT_EQ(first.size(), 1u);
  // With punch 0 a single effect plays, and either of the two is accepted.
  EXPECT_TRUE(first[0] == effect(1003) || first[0] == effect(1005)) << first[0];
}

TEST_F(SoundTable, HitEffectDependsOnWhoWasHit) {
  // Sends a hit with the given target and returns what it played. The target is compared with the
  // hero, so null serves as somebody else.
  auto hit = [this](void* target) {
    DataEvent* event = DataEvent::create();
    event->setEventCode(EVENT_HIT);
    event->setArgumentReference(target);
    sound(event);
    return played(0.05f);
  };
  hero()->setCurrentPunch(2);
  EXPECT_EQ(hit(hero()), std::vector<std::string>{effect(1001)});
  EXPECT_EQ(hit(nullptr), std::vector<std::string>{effect(1002)});
  // The punch number matters when the target is not the hero: punch 2 gives 1002, punch 3 gives
  // 1001, the same effect as a hit on the hero.
  hero()->setCurrentPunch(3);
  EXPECT_EQ(hit(nullptr), std::vector<std::string>{effect(1001)});
}

TEST_F(SoundTable, CheckpointChimesFourTimesAndFlowEventsPlayTheTitle) {
  sound(EVENT_CHECKPOINT_CLEARED);
  // The first chime is still to come after 0.4 s, and all four fall within the next 3.2 s.
  EXPECT_TRUE(played(0.4f).empty());
  EXPECT_EQ(played(3.2f), std::vector<std::string>(4, effect(1012)));

  for (int code : {EVENT_FRENZY_ON, EVENT_HERO_LANDED}) sound(code);
  EXPECT_EQ(played(0.05f), (std::vector<std::string>{effect(1011), effect(1013)}));

  // Another track has to be current first, or the request for the title music could be dropped as
  // already playing.
  SoundModel::getInstance()->playBackgroundMusic(10005, true, 0, 0);  // some level's track
  played(0.05f);
  sound(EVENT_QUIT_LEVEL);
  EXPECT_EQ(played(0.05f), std::vector<std::string>{music(10002)});
  for (int code : {EVENT_OPEN_TITLE, EVENT_GAME_COMPLETED, EVENT_START}) sound(code);
  EXPECT_TRUE(played(0.05f).empty());  // the title track is already playing
  // These codes have no sound of their own, so none of them may start or stop anything.
  for (int code : {2, 5, 9, 12, 13, 14, 28, 30, 37}) sound(code);
  EXPECT_TRUE(played(0.05f).empty());
}

}  // namespace
