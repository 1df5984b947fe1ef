// A level replayed again and again through the hero-dead path (the game scene is rebuilt and the
// level reloaded each time): no reference-counted object survives a replay, and after warm-up the
// process's memory stays where it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/ReleasePool.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/AppDelegate.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/model/GameModel.h"
#include "game/screens/AbstractScene.h"
#include "game/sound/SoundModel.h"

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define BRAWLVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRAWLVEX_ASAN 1
#endif
#endif

#ifdef BRAWLVEX_ASAN
// The sanitizer build runs about ten times slower and its allocator keeps freed memory in
// quarantine, so it replays fewer times and does not judge the resident size.
constexpr int kReplays = 150;
constexpr bool kJudgeMemory = false;
#else
constexpr int kReplays = 1000;
constexpr bool kJudgeMemory = true;
#endif
constexpr int kWarmUp = 50;
// Frames after each replay request: the 1 s scene fade, the 1 s transit and some play.
constexpr int kFramesPerReplay = 150;

long residentKilobytes() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void resetGame() {
  engine::Director::getInstance().reset();
  GameModel::resetInstance();
  SoundModel::resetInstance();
  engine::ReleasePool::current().drain();
}

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGame();
    data = fs::temp_directory_path() / ("brawlvex-soak-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    engine::FileUtils::getInstance().setSearchPaths({std::string(BRAWLVEX_CONTENT_DIR) + "/"});
    engine::FileUtils::getInstance().setWritablePath(data.string() + "/");
    app = std::make_unique<AppDelegate>();
    app->setBackend(&backend);
    ASSERT_TRUE(app->launch());
  }
  void TearDown() override {
    app.reset();
    resetGame();
    fs::remove_all(data);
  }

  void frames(int n) {
    app->runFrames(n);
    // What a frame hands the shell and the audio player is recorded; do not let it pile up.
    backend.takeSoundCalls();
    backend.takeShellCommands();
    backend.takeAnalyticsCalls();
  }

  void heroDead() {
    auto* scene = dynamic_cast<AbstractScene*>(engine::Director::getInstance().getRunningScene());
    ASSERT_NE(scene, nullptr);
    GameEvent* event = GameEvent::create();
    event->setEventCode(EVENT_HERO_DEAD);
    scene->fireEvent(event);
  }

  fs::path data;
  engine::HeadlessBackend backend;
  std::unique_ptr<AppDelegate> app;
};

TEST_F(Soak, ReplayingALevelLeavesNothingBehind) {
  ASSERT_TRUE(app->chooseLevel(1));
  frames(kFramesPerReplay);
  ASSERT_EQ(GameModel::getInstance()->getLevel(), 1);

  size_t liveAfterFirst = 0;
  long residentAfterWarmUp = 0;
  for (int replay = 1; replay <= kReplays; ++replay) {
    heroDead();
    frames(kFramesPerReplay);
    engine::ReleasePool::current().drain();
    const size_t live = engine::Ref::liveCount();
    if (replay == 1) liveAfterFirst = live;
    ASSERT_EQ(live, liveAfterFirst) << "replay " << replay << " changed the number of live objects";
    if (replay == kWarmUp) residentAfterWarmUp = residentKilobytes();
  }
  EXPECT_EQ(GameModel::getInstance()->getLevel(), 1);
  EXPECT_GE(GameModel::getInstance()->getNumberDead(), kReplays);
  if (kJudgeMemory) {
    const long growth = residentKilobytes() - residentAfterWarmUp;
    std::printf("soak: %d replays, %zu live objects, resident growth after warm-up %ld KiB\n", kReplays,
                liveAfterFirst, growth);
    EXPECT_LT(growth, 4096) << "resident memory grew by " << growth << " KiB";
  }
}

}  // namespace
