// The program as a user runs it: help and version, refused command lines, and headless runs with
// their summary line, per-frame trace and input files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunProgram.h"
#include "game/app/EventCodes.h"

namespace fs = std::filesystem;

namespace {

using program::lines;
using program::readAll;
using program::run;

// Gives each test an empty directory of its own for data, traces and input files, and removes it
// afterwards.
class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests apart even when they run at the same
    // time in separate processes.
    dir = fs::temp_directory_path() / ("brawlvex-program-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Puts the flags for an isolated headless run in front of the test's own. The data directory is
  // only named here, not created, so a run starts without saved data unless an earlier run in the
  // same test left some.
  std::string headless(const std::string& more) {
    return "--headless --data-dir " + (dir / "data").string() + " --content " + BRAWLVEX_CONTENT_DIR + " " + more;
  }

  fs::path dir;
};

TEST_F(Program, HelpVersionAndRefusals) {
  const program::Result help = run("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* flag : {"--headless", "--level", "--gallery", "--autoplay", "--frames", "--until-completed",
                           "--input", "--record", "--trace", "--data-dir", "--content", "--screenshot",
                           "--at-frame", "--size", "--fullscreen", "--scale", "--mute", "--check-content",
                           "--help", "--version"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
  const program::Result version = run("--version");
  EXPECT_EQ(version.status, 0);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // output begins with the name and a space.
  EXPECT_EQ(version.output.rfind("brawlvex ", 0), 0u) << version.output;

  const program::Result bad = run("--level banana");
  // A refused command line exits with 2, and its message must name the flag at fault.
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--level"), std::string::npos) << bad.output;
}

TEST_F(Program, HeadlessRunPrintsOneSummaryAndTracesEveryFrame) {
  const fs::path trace = dir / "trace.jsonl";
  const program::Result result = run(headless("--frames 30 --trace " + trace.string()));
  ASSERT_EQ(result.status, 0) << result.output;
  const std::vector<std::string> out = lines(result.output);
  ASSERT_FALSE(out.empty());
  // The summary is the last line; anything printed before it is not examined.
  const nlohmann::json summary = nlohmann::json::parse(out.back());
  for (const char* key : {"frames", "scene", "state", "level", "score", "levelsWon", "deaths", "completed"})
    EXPECT_TRUE(summary.contains(key)) << key;
  EXPECT_EQ(summary["frames"], 30);
  EXPECT_EQ(summary["completed"], false);

  const std::vector<std::string> frames = lines(readAll(trace));
  // One line per frame, numbered from 1 to 30 with no line for frame 0.
  ASSERT_EQ(frames.size(), 30u);
  const nlohmann::json first = nlohmann::json::parse(frames.front());
  EXPECT_EQ(first["frame"], 1);
  EXPECT_EQ(nlohmann::json::parse(frames.back())["frame"], 30);
  for (const char* key : {"frame", "scene", "state", "level", "hero", "airX", "checkpoint", "score", "gameTime",
                          "enemies", "boss", "creeps", "shots", "events", "shell", "sound"})
    EXPECT_TRUE(first.contains(key)) << key;
  // Sounds are named as the game names them, whatever the content directory.
  EXPECT_EQ(readAll(trace).find(BRAWLVEX_CONTENT_DIR), std::string::npos);
  // The data directory is made when it does not exist yet.
  EXPECT_TRUE(fs::is_directory(dir / "data"));
}

TEST_F(Program, SameInputsGiveTheSameTrace) {
  const fs::path input = dir / "input.jsonl";
  // The stream is a temporary that closes at the end of the statement, so the program finds the
  // complete file.
  std::ofstream(input) << R"({"frame":20,"touch":"began","id":0,"x":240,"y":100})" << "\n"
                       << R"({"frame":24,"touch":"ended","id":0,"x":240,"y":100})" << "\n"
                       << R"({"frame":60,"key":"back"})" << "\n";
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    const fs::path trace = dir / ("trace" + std::to_string(i) + ".jsonl");
    // The first run may have saved data that would make the second start differently, so both
    // begin without any.
    fs::remove_all(dir / "data");
    const program::Result result = run(headless("--level 1 --frames 240 --input " + input.string() + " --trace " + trace.string()));
    ASSERT_EQ(result.status, 0) << result.output;
    traces[i] = readAll(trace);
  }
  // Two empty traces would be equal too, so this keeps the comparison below from passing on
  // nothing.
  EXPECT_FALSE(traces[0].empty());
  // The whole text is compared, so any difference in a traced value at any of the 240 frames fails
  // the test.
  EXPECT_EQ(traces[0], traces[1]);
}

// The codes fired while the game launches open frame 1's events, ahead of what the first frame
// brings (the chosen level), and are traced once.
TEST_F(Program, LaunchEventsAreTracedInFrameOne) {
  // With no flags the start event is the only one asked for; with a level chosen, that event must
  // share frame 1 with it.
  const struct {
    const char* flags;
    int alsoInFrameOne;
  } cases[] = {{"", EVENT_START}, {"--level 1", EVENT_LEVEL_CHOSEN}};
  for (const auto& c : cases) {
    const fs::path trace = dir / "trace.jsonl";
    const program::Result result = run(headless(std::string(c.flags) + " --frames 5 --trace " + trace.string()));
    ASSERT_EQ(result.status, 0) << result.output;
    std::vector<std::vector<int>> events;
    for (const std::string& frame : lines(readAll(trace)))
      events.push_back(nlohmann::json::parse(frame)["events"].get<std::vector<int>>());
    ASSERT_EQ(events.size(), 5u) << c.flags;
    // Must hold before front is called below, which is undefined on an empty list.
    ASSERT_FALSE(events[0].empty()) << c.flags;
    EXPECT_EQ(events[0].front(), EVENT_START) << c.flags;
    EXPECT_NE(std::find(events[0].begin(), events[0].end(), c.alsoInFrameOne), events[0].end()) << c.flags;
    // Counting over the five frames, and not just the first, catches a start event that is traced
    // again later.
    long starts = 0;
    for (const std::vector<int>& codes : events) starts += std::count(codes.begin(), codes.end(), EVENT_START);
    EXPECT_EQ(starts, 1) << c.flags;
  }
}

TEST_F(Program, RecordedTouchesReplayAtTheirFrames) {
  const fs::path input = dir / "input.jsonl";
  // Written exactly as the recorder formats it, with 240.0 and not 240, so the recording can be
  // compared byte for byte. Other spellings would be read just as well but come back changed.
  const std::string touches = R"({"frame":3,"touch":"began","id":0,"x":240.0,"y":100.0})"
                              "\n"
                              R"({"frame":5,"touch":"moved","id":0,"x":250.5,"y":90.0})"
                              "\n"
                              R"({"frame":7,"touch":"ended","id":0,"x":250.5,"y":90.0})"
                              "\n";
  std::ofstream(input) << touches << R"({"frame":8,"key":"back"})" << "\n";
  const fs::path recorded = dir / "recorded.jsonl";
  // Ten frames are enough to reach the last input, the back key at frame 8.
  const program::Result result =
      run(headless("--frames 10 --input " + input.string() + " --record " + recorded.string()));
  ASSERT_EQ(result.status, 0) << result.output;
  // Equal text shows that frames, order and values survive, and that nothing besides the four
  // inputs is recorded.
  EXPECT_EQ(readAll(recorded), touches + R"({"frame":8,"key":"back"})" + "\n");
}

TEST_F(Program, BadInputFileIsNamedAndNothingRuns) {
  const fs::path input = dir / "input.jsonl";
  std::ofstream(input) << R"({"frame":1,"key":"back"})" << "\n" << R"({"frame":2,"touch":"pressed"})" << "\n";
  const program::Result result = run(headless("--frames 10 --input " + input.string()));
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.output.find("input.jsonl: line 2"), std::string::npos) << result.output;
  // A file that cannot be opened is refused as well, not treated as an empty script.
  EXPECT_NE(run(headless("--frames 10 --input " + (dir / "missing.jsonl").string())).status, 0);
}

TEST_F(Program, UntilCompletedThatIsNotReachedFails) {
  // Twenty frames are too few to complete the game. The exit status reports the failure, but the
  // summary line must still be printed.
  const program::Result result = run(headless("--frames 20 --until-completed"));
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.output.find("\"completed\":false"), std::string::npos) << result.output;
}

}  // namespace
