// The program's flags: values land where they belong, bad command lines are refused with a reason,
// and the machine-dependent defaults follow XDG and the program's location.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/runner/CommandLine.h"

namespace {

// A refused command line fails the calling test but does not stop it; the checks then run on
// whatever options were filled in.
RunOptions parsed(const std::vector<std::string>& args) {
  RunOptions options;
  std::string error;
  EXPECT_TRUE(CommandLine::parse(args, options, error)) << error;
  return options;
}

TEST(CommandLine, EveryFlagLandsInItsOption) {
  const RunOptions o = parsed({"--headless", "--level", "7", "--gallery", "--autoplay", "--frames", "120",
                               "--until-completed", "--input", "in.jsonl", "--record", "rec.jsonl", "--trace",
                               "t.jsonl", "--data-dir", "/d", "--content", "/c", "--screenshot", "s.png",
                               "--at-frame", "30", "--size", "1136x640", "--fullscreen", "--mute"});
  EXPECT_TRUE(o.headless && o.gallery && o.autoplay && o.untilCompleted && o.fullscreen && o.mute);
  EXPECT_EQ(o.level, 7);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.input, "in.jsonl");
  EXPECT_EQ(o.record, "rec.jsonl");
  EXPECT_EQ(o.trace, "t.jsonl");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.contentDir, "/c");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.atFrame, 30);
  EXPECT_EQ(o.width, 1136);
  EXPECT_EQ(o.height, 640);
}

TEST(CommandLine, DefaultsAndOptionalValues) {
  const RunOptions none = parsed({});
  EXPECT_FALSE(none.headless);
  // Zero stands for no level chosen. It cannot be mistaken for a typed value, because the flag
  // refuses 0.
  EXPECT_EQ(none.level, 0);
  EXPECT_EQ(none.frames, -1);
  EXPECT_EQ(none.width, 960);
  EXPECT_EQ(none.height, 640);

  EXPECT_EQ(parsed({"--check-content"}).checkDir, "");
  // The directory is optional, so a following word that is itself a flag must not be taken for it.
  EXPECT_TRUE(parsed({"--check-content", "--headless"}).checkContent);
  EXPECT_EQ(parsed({"--check-content", "/built"}).checkDir, "/built");

  // One unit of scale is 480 x 320, so 3 gives 1440 x 960, and the default 960 x 640 equals a
  // scale of 2.
  const RunOptions scaled = parsed({"--scale", "3"});
  EXPECT_EQ(scaled.width, 1440);
  EXPECT_EQ(scaled.height, 960);
  // An explicit size wins over the scale, whatever the order.
  EXPECT_EQ(parsed({"--size", "800x600", "--scale", "3"}).width, 800);
}

TEST(CommandLine, RefusesBadCommandLines) {
  // Besides malformed and missing values, this covers a screenshot without its frame, a frame
  // without its screenshot, and a level too large for a 32-bit int, which must be refused and not
  // wrapped.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--level"},           {"--level", "0"},          {"--level", "x"},
      {"--frames", "-2"},   {"--size", "960"},     {"--size", "0x640"},       {"--size", "axb"},
      {"--trace"},          {"--screenshot", "a.png"}, {"--at-frame", "3"}, {"--level", "99999999999"},
  };
  for (const auto& args : bad) {
    RunOptions options;
    std::string error;
    EXPECT_FALSE(CommandLine::parse(args, options, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

// Sets or removes one environment variable for the length of a scope and then puts the earlier
// state back, so a test leaves nothing behind for others in the same process.
class Environment {
 public:
  // A null value removes the variable. The name is kept as a pointer, so it must outlive the
  // object, as string literals do.
  Environment(const char* name, const char* value) : name_(name) {
    // The old text is copied before the change, because setenv may invalidate the pointer from
    // getenv. The flag tells a variable that was empty from one that was not set.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Environment() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(CommandLine, DataDirectoryFollowsXdg) {
  // Lives for the whole test, while each block below restores XDG_DATA_HOME at its closing brace
  // before the next one changes it.
  Environment home("HOME", "/home/player");
  {
    Environment xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(CommandLine::defaultDataDir(), "/xdg/brawlvex");
  }
  {
    Environment xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(CommandLine::defaultDataDir(), "/home/player/.local/share/brawlvex");
  }
  {
    // A relative XDG_DATA_HOME is to be ignored.
    Environment xdg("XDG_DATA_HOME", "relative");
    EXPECT_EQ(CommandLine::defaultDataDir(), "/home/player/.local/share/brawlvex");
  }
}

TEST(CommandLine, ContentIsFoundBesideTheProgram) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("brawlvex-layout-" + std::to_string(::getpid()));
  // A process id can be reused, so a leftover tree from an earlier run is cleared first.
  fs::remove_all(root);
  fs::create_directories(root / "build/game");
  fs::create_directories(root / "build/content");
  fs::create_directories(root / "prefix/bin");
  fs::create_directories(root / "prefix/share/brawlvex/content");
  // No program file is created: the search works from the path alone. From build/game it leads to
  // build/content, and from prefix/bin to prefix/share/brawlvex/content.
  const std::string program = (root / "build/game/brawlvex").string();
  const std::string installed = (root / "prefix/bin/brawlvex").string();
  // A directory without a catalogue is not content.
  EXPECT_EQ(CommandLine::defaultContentDir(program, "/fallback"), "/fallback");
  // The unnamed stream closes at the end of the statement, so the file is there for the next call.
  // One byte is enough, so its content is not examined.
  std::ofstream(root / "build/content/maps.dat") << "x";
  std::ofstream(root / "prefix/share/brawlvex/content/maps.dat") << "x";
  EXPECT_EQ(CommandLine::defaultContentDir(program, "/fallback"), (root / "build/content").string());
  EXPECT_EQ(CommandLine::defaultContentDir(installed, "/fallback"), (root / "prefix/share/brawlvex/content").string());
  fs::remove_all(root);
}

}  // namespace
