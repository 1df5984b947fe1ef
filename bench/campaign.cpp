// The campaign headless, as a multiple of real time, on the headless backend with the built content
// and the bot playing, as `--headless --autoplay` runs it; the launch before each run is not timed.
// Two figures: the whole campaign (`--level 1 --until-completed`: all twenty levels won, with the
// deaths, replays and level loads on the way) and a fixed stretch of frames from the start of each
// of the twenty levels (`--level N --frames F`), which weighs every level alike and level loading
// more. Each is game frames per second of wall time; divided by 60 it is the multiple of real time
// (target, for the whole campaign: at least 5,000).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchTable.h"
#include "GameReset.h"
#include "engine/Director.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/AppDelegate.h"
#include "game/model/GameModel.h"
#include "game/runner/GameSession.h"
#include "game/runner/RunOptions.h"
#include "game/sound/SoundModel.h"

namespace {

constexpr int kLevels = 20;
constexpr long kFramesPerLevel = 1800;  // 30 s of play each
constexpr double kFrameRate = 60;

using bench::resetGame;

// A new, empty writable directory for each run, as a first start of the program finds it; the
// directory goes with the object.
class DataDir {
 public:
  DataDir() {
    char pattern[] = "/tmp/brawlvex-campaign-XXXXXX";
    if (mkdtemp(pattern)) path_ = pattern;
  }
  ~DataDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

constexpr long kCampaignFrameLimit = 2000000;  // the whole campaign takes about 370,000

// Launches the game as `--headless --autoplay --level N` does (not timed), then plays frames as
// the headless runner does until `more(session, frame)` says stop or the limit is reached. Wall
// seconds of the frames played, and their number in `frames`; negative when the game did not start
// or `succeeded(session)` says the run failed.
template <class More, class Succeeded>
double timedRun(RunOptions options, long& frames, More more, Succeeded succeeded) {
  options.headless = true;
  options.autoplay = true;
  options.contentDir = BRAWLVEX_CONTENT_DIR;
  const DataDir data;
  options.dataDir = data.path();
  resetGame();
  engine::HeadlessBackend backend;
  double seconds = -1;
  frames = 0;
  {
    GameSession session(options);
    std::string error;
    if (session.start(error)) {
      session.app().setBackend(&backend);
      if (session.app().launch()) {
        const auto start = std::chrono::steady_clock::now();
        bool going = true;
        while (going && frames < kCampaignFrameLimit) {
          ++frames;
          session.beforeFrame(frames);
          session.app().stepFrame();
          going = session.afterFrame(frames) && more(frames);
          // The headless runner empties these after every frame too.
          backend.takeSoundCalls();
          backend.takeShellCommands();
          backend.takeAnalyticsCalls();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!succeeded(session)) seconds = -1;
      }
    }
    resetGame();
  }
  return seconds;
}

// Wall seconds of kFramesPerLevel autoplay frames from the start of `level`; negative on failure.
double playLevel(int level) {
  RunOptions options;
  options.level = level;
  long frames = 0;
  return timedRun(
      options, frames, [](long frame) { return frame < kFramesPerLevel; }, [](const GameSession&) { return true; });
}

// Wall seconds of the whole campaign from level 1 and the frames it took; negative on failure.
double playWholeCampaign(long& frames) {
  RunOptions options;
  options.level = 1;
  options.untilCompleted = true;
  return timedRun(
      options, frames, [](long) { return true; },
      [](const GameSession& session) {
        return session.summary().completed && session.summary().levelsWon == kLevels;
      });
}

void BM_WholeCampaignHeadlessAutoplay(benchmark::State& state) {
  long frames = 0;
  double timed = 0;
  for (auto _ : state) {
    const double seconds = playWholeCampaign(frames);
    if (seconds < 0) {
      state.SkipWithError("the campaign was not completed");
      return;
    }
    state.SetIterationTime(seconds);
    timed += seconds;
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["x_realtime"] = static_cast<double>(frames) * static_cast<double>(state.iterations()) / timed / kFrameRate;
}
BENCHMARK(BM_WholeCampaignHeadlessAutoplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_CampaignHeadlessAutoplay(benchmark::State& state) {
  double slowestLevelSeconds = 0;
  int slowestLevel = 0;
  double timed = 0;
  for (auto _ : state) {
    double total = 0;
    for (int level = 1; level <= kLevels; ++level) {
      const double seconds = playLevel(level);
      if (seconds < 0) {
        state.SkipWithError("a level did not start");
        return;
      }
      total += seconds;
      if (seconds > slowestLevelSeconds) {
        slowestLevelSeconds = seconds;
        slowestLevel = level;
      }
    }
    state.SetIterationTime(total);
    timed += total;
  }
  const double frames = static_cast<double>(kLevels * kFramesPerLevel);
  state.counters["frames"] = frames;
  state.counters["x_realtime"] = frames * static_cast<double>(state.iterations()) / timed / kFrameRate;
  state.counters["slowest_level"] = slowestLevel;
  state.counters["slowest_level_x_realtime"] = static_cast<double>(kFramesPerLevel) / slowestLevelSeconds / kFrameRate;
}
BENCHMARK(BM_CampaignHeadlessAutoplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return bench::runAndReport(argc, argv, [](const bench::Results& results) {
    const std::string whole = "BM_WholeCampaignHeadlessAutoplay/iterations:1/manual_time";
    const double wholeFrames = results.counter(whole, "frames");
    const double wholePerSecond = wholeFrames / results.seconds(whole);
    const std::string name = "BM_CampaignHeadlessAutoplay/iterations:3/manual_time";
    const double perSecond = static_cast<double>(kLevels * kFramesPerLevel) / results.seconds(name);
    return std::vector<bench::Row>{
        {bench::format("whole campaign headless, bot, level 1 until all won (%.0f frames)", wholeFrames),
         bench::format("%.0f frames/s", wholePerSecond), "real time 60 frames/s", wholePerSecond / kFrameRate,
         bench::Target::atLeast(5000)},
        // The spread over the levels, with level loading weighing about four times what it does in
        // the campaign: shown beside the campaign's figure, which carries the target.
        {bench::format("  %.0f frames from the start of each level", static_cast<double>(kFramesPerLevel)),
         bench::format("%.0f frames/s", perSecond), "real time 60 frames/s", perSecond / kFrameRate, {}},
        {bench::format("  slowest stretch: level %.0f", results.counter(name, "slowest_level")),
         bench::format("%.0f frames/s", results.counter(name, "slowest_level_x_realtime") * kFrameRate),
         "real time 60 frames/s", results.counter(name, "slowest_level_x_realtime"), {}}};
  });
}
