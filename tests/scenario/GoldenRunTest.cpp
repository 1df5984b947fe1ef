// The golden run: a fixed input file played on level 1 gives the same trace every time, and that
// trace shows the level's expected course.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "../runner/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// The input is found through the source path the compiler stores in `__FILE__`, so the source tree
// must still be in place when the test runs.
const fs::path kInput = fs::path(__FILE__).parent_path() / "golden-level1.jsonl";
constexpr int kFrames = 1500;

std::string playGoldenRun(const fs::path& work, const std::string& name) {
  // Each run gets its own data directory and trace file, so the second run cannot pick up a save
  // from the first; the comparison in the test needs both to start from the same state.
  const fs::path data = work / (name + "-data");
  const fs::path trace = work / (name + ".jsonl");
  const program::Result result =
      program::run("--headless --level 1 --frames " + std::to_string(kFrames) + " --input " + kInput.string() +
                   " --trace " + trace.string() + " --data-dir " + data.string() + " --content " +
                   BRAWLVEX_CONTENT_DIR);
  // A failed run is reported here but still returns whatever trace was written; the caller's check
  // for an empty trace stops the test when there is none.
  EXPECT_EQ(result.status, 0) << result.output;
  return program::readAll(trace);
}

bool has(const nlohmann::json& list, int code) {
  for (const nlohmann::json& c : list)
    if (c == code) return true;
  return false;
}

TEST(GoldenRun, SameInputSameTraceAndTheExpectedCourse) {
  const fs::path work = fs::temp_directory_path() / ("brawlvex-golden-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string first = playGoldenRun(work, "first");
  const std::string second = playGoldenRun(work, "second");
  // Both traces are already in memory, so the directory can go before the assertions, which may
  // leave the test early.
  fs::remove_all(work);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second) << "two runs of the same input differ";

  std::vector<nlohmann::json> frames;
  for (const std::string& line : program::lines(first)) frames.push_back(nlohmann::json::parse(line));
  // One JSON line per frame is expected, so a run that ended early shows up as a smaller count.
  ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));

  // Walk-in: the hero enters from the left on his own, before any input arrives.
  float firstX = 0, walkedInX = 0;
  bool seenHero = false;
  long checkpointCleared = 0, firstHit = 0, lastScore = 0;
  for (const nlohmann::json& f : frames) {
    // Frames without a hero are skipped whole, their events and score included.
    if (f["hero"].is_null()) continue;
    const float x = f["hero"]["x"].get<float>();
    if (!seenHero) firstX = x, seenHero = true;
    // Overwritten on each frame up to 140, so it ends as the hero's last position before the input
    // begins.
    if (f["frame"].get<long>() <= 140) walkedInX = x;  // the first input comes at frame 141
    // Zero means "not seen yet" for both frame numbers, so later events with the same code do not
    // replace the first.
    if (!checkpointCleared && has(f["events"], 6)) checkpointCleared = f["frame"].get<long>();
    if (!firstHit && has(f["events"], 11)) firstHit = f["frame"].get<long>();
    EXPECT_GE(f["score"].get<long>(), lastScore) << "score fell at frame " << f["frame"];
    lastScore = f["score"].get<long>();
  }
  ASSERT_TRUE(seenHero);
  EXPECT_LT(firstX, 0.0f);
  EXPECT_GT(walkedInX - firstX, 180.0f);
  EXPECT_GT(firstHit, 0) << "no hit landed";
  // A checkpoint that was not cleared leaves 0 here and fails as well.
  EXPECT_GT(checkpointCleared, firstHit) << "the first checkpoint was not cleared after the fight";
  EXPECT_GE(frames.back()["checkpoint"].get<int>(), 1);
  EXPECT_GT(lastScore, 1000);
}

}  // namespace
