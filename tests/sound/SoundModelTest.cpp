// The sound queue: delays, music fades, the current track and the looping-effect map.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/FileUtils.h"
#include "engine/ReleasePool.h"
#include "engine/headless/RecordingAudioPlayer.h"
#include "game/sound/SoundModel.h"

namespace {

// SoundModel hands its commands to the recording player, so a test makes requests, advances time
// with step() and compares the calls that came out. No real sound is needed.
class SoundQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model is a singleton, so a queue, current track or looping map left by an earlier test
    // would change what this one records.
    SoundModel::resetInstance();
    engine::AudioPlayer::setInstance(&audio);
  }
  void TearDown() override {
    SoundModel::resetInstance();
    // The player is a member of the fixture and is destroyed with it, so the global pointer to it
    // has to be cleared first.
    engine::AudioPlayer::setInstance(nullptr);
    engine::ReleasePool::current().drain();
  }
  SoundModel* sound() { return SoundModel::getInstance(); }
  // Advances the queue by dt seconds and returns the calls recorded since the last take, so each
  // call is seen in one step only.
  std::vector<std::string> step(float dt) {
    sound()->update(dt);
    return audio.recorder().take();
  }

  engine::RecordingAudioPlayer audio;
};

TEST_F(SoundQueue, FilesAreNamedAfterTheirIds) {
  EXPECT_EQ(SoundModel::getSoundFilePath(1012), "sounds/sound-1012.mp3");
  EXPECT_EQ(SoundModel::getSoundFilePath(10000), "sounds/sound-10000.mp3");
}

// Paths are resolved once, but a change of search paths resolves them again.
TEST_F(SoundQueue, EffectsPlayFromTheContentDirectoryInForce) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  const std::vector<std::string> kept = files.getSearchPaths();
  // The process id keeps test runs going on at the same time out of each other's directories.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("brawlvex-sound-" + std::to_string(::getpid()));
  for (const char* dir : {"a", "b"}) {
    std::filesystem::create_directories(root / dir / "sounds");
    std::ofstream(root / dir / "sounds" / "sound-1003.mp3") << "x";
  }
  // The second "a" asks for the effect again with the directory unchanged, and "b" then asks after
  // a change. The same id must give the same relative name in all three rounds.
  for (const char* dir : {"a", "a", "b"}) {
    files.setSearchPaths({(root / dir).string()});
    sound()->playEffect(1003, false, 0);
    // The recorder names files relative to the search paths in force: a path resolved under an
    // earlier one would show whole.
    EXPECT_EQ(step(1.0f / 60), std::vector<std::string>{"playEffect sounds/sound-1003.mp3"}) << dir;
  }
  // The search paths belong to a shared object, so the earlier ones are put back before the
  // directory is removed.
  files.setSearchPaths(kept);
  std::filesystem::remove_all(root);
}

TEST_F(SoundQueue, RequestsWaitForTheNextStep) {
  sound()->playEffect(1003, false, 0);
  EXPECT_TRUE(audio.recorder().calls().empty());
  EXPECT_EQ(step(1.0f / 60), std::vector<std::string>{"playEffect sounds/sound-1003.mp3"});
  EXPECT_EQ(sound()->getQueueLength(), 0u);
}

// The second request is dropped although the first is still queued, so the current track is set at
// the request and not at the start of play. A stop request clears it, after which the same track
// can be asked for again.
TEST_F(SoundQueue, TheSameTrackTwiceStartsOnce) {
  sound()->playBackgroundMusic(10002, true, 0, 0);
  sound()->playBackgroundMusic(10002, true, 0, 0);
  EXPECT_EQ(step(0.016f), std::vector<std::string>{"playMusic sounds/sound-10002.mp3 loop"});
  EXPECT_EQ(sound()->getCurrentMusicId(), 10002);
  sound()->stopBackgroundMusic(0, false);
  sound()->playBackgroundMusic(10002, true, 0, 0);
  EXPECT_EQ(step(0.016f), (std::vector<std::string>{"stopMusic release", "playMusic sounds/sound-10002.mp3 loop"}));
}

// All three delays of 0.1, 0.15 and 0.05 s have run out after a step of 0.2 s. They run as 1001,
// 1002, 1003, not by due time, and the one at 0.5 s stays queued.
TEST_F(SoundQueue, CommandsDueInOneFrameRunInRequestOrder) {
  sound()->playEffect(1001, false, 0.1f);
  sound()->playEffect(1002, false, 0.15f);
  sound()->playEffect(1003, false, 0.05f);
  sound()->playEffect(1004, false, 0.5f);
  EXPECT_EQ(step(0.2f), (std::vector<std::string>{"playEffect sounds/sound-1001.mp3", "playEffect sounds/sound-1002.mp3",
                                                  "playEffect sounds/sound-1003.mp3"}));
  EXPECT_EQ(sound()->getQueueLength(), 1u);
}

TEST_F(SoundQueue, FadedStopLowersTheMusicOverItsTime) {
  sound()->playBackgroundMusic(10003, true, 0, 0);
  step(0.5f);
  // Each step of 0.5 s is a quarter of the 2 s fade, so the volume falls from 1 by 0.25 a step.
  // The fourth step reaches the end and stops the music instead of reporting a volume of zero.
  sound()->stopBackgroundMusic(2.0f, true);
  EXPECT_EQ(step(0.5f), std::vector<std::string>{"musicVolume 0.75"});
  EXPECT_EQ(step(0.5f), std::vector<std::string>{"musicVolume 0.50"});
  EXPECT_EQ(step(0.5f), std::vector<std::string>{"musicVolume 0.25"});
  std::vector<std::string> last = step(0.5f);
  ASSERT_FALSE(last.empty());
  // Only the first call is compared, which leaves room for others after the stop.
  EXPECT_EQ(last.front(), "stopMusic release");
  EXPECT_EQ(sound()->getCurrentMusicId(), -1);
}

TEST_F(SoundQueue, UnfadedStopWaitsThenStopsAbruptly) {
  sound()->playBackgroundMusic(10003, true, 0, 0);
  step(0.5f);
  sound()->stopBackgroundMusic(2.0f, false);
  // Three steps make 1.5 s, still short of the 2 s delay, and no volume call may appear meanwhile.
  // The fourth step reaches 2.0 s and stops the music.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(step(0.5f).empty()) << i;
  EXPECT_EQ(step(0.5f), std::vector<std::string>{"stopMusic release"});
}

TEST_F(SoundQueue, WithTheMusicOffAFadeRunsInItsFirstDueFrame) {
  audio.setBackgroundMusicVolume(0);
  // Clears the record so that setting the volume does not show up among the calls compared below.
  audio.recorder().clear();
  // The fade of 1 s would normally spread over many frames. At volume zero the track starts in the
  // first step of 0.016 s and the volume stays at zero.
  sound()->playBackgroundMusic(10004, true, 0, 1.0f);
  EXPECT_EQ(step(0.016f), std::vector<std::string>{"playMusic sounds/sound-10004.mp3 loop"});
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0);
}

TEST_F(SoundQueue, LoopingEffectsAreRememberedUpToFifty) {
  sound()->playEffect(1007, true, 0);
  // A looping effect that is already known is not started again, so two requests give one play.
  sound()->playEffect(1007, true, 0);
  EXPECT_EQ(step(0.016f), std::vector<std::string>{"playEffect sounds/sound-1007.mp3 loop"});

  // 50 more: the last still plays but finds no room in the map.
  for (int id = 2000; id < 2050; ++id) sound()->playEffect(id, true, 0);
  EXPECT_EQ(step(0.016f).size(), 50u);
  // The map holds 1007 and 2000 to 2048, which is 1 + 49 = 50 pairs. Effect 2049 came last and was
  // left out.
  EXPECT_EQ(sound()->getLoopingEffects().getCount(), 50);
  EXPECT_FALSE(sound()->getLoopingEffects().containsKey(2049));

  // A stop by id needs the map to find the playing sound. 2049 is not in it, so nothing is
  // recorded, while 1007 was the first effect played and is stopped by its number 1. That leaves
  // 49 pairs.
  sound()->stopEffect(2049, 0);
  sound()->stopEffect(1007, 0);
  EXPECT_EQ(step(0.016f), std::vector<std::string>{"stopEffect 1"});
  EXPECT_EQ(sound()->getLoopingEffects().getCount(), 49);
  EXPECT_TRUE(sound()->getLoopingEffects().containsKey(2000));

  // A stop of all effects forgets every pair, so the same effect can loop again.
  sound()->stopAllEffects(0);
  sound()->playEffect(2000, true, 0);
  EXPECT_EQ(step(0.016f), (std::vector<std::string>{"stopAllEffects", "playEffect sounds/sound-2000.mp3 loop"}));
  EXPECT_EQ(sound()->getLoopingEffects().getCount(), 1);
}

TEST_F(SoundQueue, PauseAndResumeReachOnlyKnownTargets) {
  sound()->playEffect(1001, false, 0);
  sound()->playEffect(1008, true, 0);
  step(0.016f);
  sound()->pauseEffect(1001, 0);  // never looped: cannot be reached by id
  sound()->pauseEffect(1008, 0);
  sound()->pauseAllSounds(0);
  sound()->resumeAllSounds(0);
  sound()->stopAllSounds(0);
  // The effects were numbered 1 and 2 as they were played, so 1008 appears as "pauseEffect 2" and
  // the request for 1001 leaves no call. The calls for music go out even though no track was
  // started.
  EXPECT_EQ(step(0.016f), (std::vector<std::string>{"pauseEffect 2", "pauseMusic", "pauseAllEffects", "resumeMusic",
                                                    "resumeAllEffects", "stopMusic", "stopAllEffects"}));
  // Stopping all sounds also empties the looping map, as stopping all effects does.
  EXPECT_EQ(sound()->getLoopingEffects().getCount(), 0);
}

}  // namespace
