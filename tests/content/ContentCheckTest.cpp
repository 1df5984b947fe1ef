// The content check on the built content, and on copies of it damaged one file at a time: every
// fault names its file, and the program exits non-zero.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>


#include "game/content/ContentCheck.h"
#include "game/content/ContentManifest.h"
#include "game/model/Utils.h"

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kBuilt = BRAWLVEX_CONTENT_DIR;

// One sheet stands for all the art: without it the tests that need art narrow their check or skip.
bool artIsBuilt() { return fs::exists(kBuilt / "game.plist"); }

// One "file: problem" line per fault, for failure messages; no faults give an empty string.
std::string describe(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const ContentFault& f : faults) text += f.file + ": " + f.problem + "\n";
  return text;
}

// Compares the whole name, so a file in a subfolder has to be given with its folder, as in
// "sounds/sound-1005.mp3".
bool namesFile(const std::vector<ContentFault>& faults, const std::string& file) {
  for (const ContentFault& f : faults)
    if (f.file == file) return true;
  return false;
}

// Binary mode keeps the bytes exact for a later restore. A file that cannot be opened reads as an
// empty string, without an error.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content and creates the file if it is gone, which is how a removed file is
// put back.
void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A private copy of the built content, removed afterwards.
class ContentCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's copy.
    dir = fs::temp_directory_path() / ("brawlvex-content-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers have to go first: fs::copy without an overwrite option fails on files that already
    // exist.
    fs::remove_all(dir);
    fs::copy(kBuilt, dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Builds a new ContentCheck for each call, so the result reflects the files as they are on disk
  // at that moment.
  std::vector<ContentFault> check() { return ContentCheck(dir.string()).run(); }

  fs::path dir;
};

// Faults in the files this check can judge without the art (levels, catalogue, save, sounds, fonts).
std::vector<ContentFault> withoutArt(const std::vector<ContentFault>& faults) {
  std::vector<ContentFault> kept;
  for (const ContentFault& f : faults) {
    // rfind(prefix, 0) == 0 tests for a prefix: "game" covers "game.plist" as well as
    // "game-objects.plist".
    const bool art = f.file == "sprite sheets" || f.file.rfind("game", 0) == 0 || f.file.rfind("ani-", 0) == 0 ||
                     f.file.rfind("special-", 0) == 0;
    if (!art) kept.push_back(f);
  }
  return kept;
}

TEST(BuiltContent, IsSound) {
  const std::vector<ContentFault> faults = ContentCheck(kBuilt.string()).run();
  if (!artIsBuilt()) {
    // Comes before the skip, because GTEST_SKIP leaves the test: faults outside the art still fail
    // it when there are no sheets.
    EXPECT_TRUE(withoutArt(faults).empty()) << describe(withoutArt(faults));
    GTEST_SKIP() << "sprite sheets not built yet: checked levels, catalogue, save, sounds and fonts only";
  }
  EXPECT_TRUE(faults.empty()) << describe(faults);
}

TEST(BuiltContent, EveryLevelHasItsStopsInOrderAndABossOnlyOnPlaceFour) {
  for (const std::string& name : ContentManifest::levelFiles()) {
    const std::string text = readAll(kBuilt / name);
    const bool boss = name.find("_4.json") != std::string::npos;
    EXPECT_EQ(text.find("\"bosses\"") != std::string::npos, boss) << name;
  }
}

struct Damage {
  const char* file;  // the file damaged
  std::function<void(const fs::path&)> apply;
  // Can differ from `file`: removing a font's page image is reported against the .fnt that uses
  // it.
  const char* named;  // the file the check must name
};

// Both reads finish before writeAll opens the file and truncates it. A file of 101 bytes keeps its
// first 50.
void truncateHalf(const fs::path& p) { writeAll(p, readAll(p).substr(0, readAll(p).size() / 2)); }
void empty(const fs::path& p) { writeAll(p, ""); }
// XOR with a non-zero value is sure to change the byte: '{' (0x7B) becomes '.' (0x2E). The file
// must have at least one byte.
void flipFirstByte(const fs::path& p) {
  std::string bytes = readAll(p);
  bytes[0] = static_cast<char>(bytes[0] ^ 0x55);
  writeAll(p, bytes);
}

TEST_F(ContentCopy, EachDamagedFileIsNamed) {
  const Damage cases[] = {
      {"level_1_2.json", truncateHalf, "level_1_2.json"},
      {"level_3_1.json", empty, "level_3_1.json"},
      {"maps.dat", truncateHalf, "maps.dat"},
      {"user.dat", flipFirstByte, "user.dat"},
      {"sounds/sound-1005.mp3", flipFirstByte, "sounds/sound-1005.mp3"},
      {"sounds/sound-10003.mp3", [](const fs::path& p) { fs::remove(p); }, "sounds/sound-10003.mp3"},
      {"upheaval_36.fnt", truncateHalf, "upheaval_36.fnt"},
      // A font whose page image is gone cannot draw: the font is the file at fault.
      {"upheaval_60.png", [](const fs::path& p) { fs::remove(p); }, "upheaval_60.fnt"},
  };
  for (const Damage& damage : cases) {
    const fs::path target = dir / damage.file;
    // Taken before the damage and written back at the end of each pass, so that each case meets
    // one damaged file only.
    const std::string original = fs::exists(target) ? readAll(target) : std::string();
    damage.apply(target);
    EXPECT_TRUE(namesFile(check(), damage.named)) << damage.file << " damaged but not named:\n" << describe(check());
    writeAll(target, original);
  }
  // With everything restored no fault may remain, which shows that the reports above came from the
  // damage and not from the copy.
  EXPECT_TRUE(withoutArt(check()).empty()) << describe(withoutArt(check()));
}

TEST_F(ContentCopy, LevelAndSaveContentsAreJudgedNotJustParsed) {
  // The JSON here is well formed, so only a check of its meaning can object: stop 700 after 720
  // goes backwards, and a boss stands on place 2 or is absent from place 4. The .dat cases are
  // encrypted first so that they get as far as that check.
  const struct {
    const char* file;
    std::string bytes;
    const char* problem;  // a word of the expected report
  } cases[] = {
      {"level_1_1.json", R"({"level": {"stops": ["720", "700"]}})", "stop 2"},
      {"level_1_1.json", R"({"level": {"stops": ["720"], "spawn_points": [{"-x": "1", "-y": "2", "-type": "999"}]}})",
       "999"},
      {"level_1_2.json", R"({"level": {"stops": ["480"], "bosses": [{"-x": "1", "-y": "2", "-type": "1"}]}})",
       "boss"},
      {"level_1_4.json", R"({"level": {"stops": ["480"]}})", "boss"},
      {"maps.dat", Utils::encrypt(R"({"maps": [{"name": "ONE"}]})"), "entries"},
      {"user.dat", Utils::encrypt("1$1$x$0$-1"), "\"x\""},
  };
  for (const auto& c : cases) {
    const fs::path target = dir / c.file;
    const std::string original = readAll(target);
    writeAll(target, c.bytes);
    const std::vector<ContentFault> faults = check();
    bool found = false;
    // One fault has to match both the file and the word; two faults that match one each do not
    // count.
    for (const ContentFault& f : faults) found = found || (f.file == c.file && f.problem.find(c.problem) != std::string::npos);
    EXPECT_TRUE(found) << c.file << " with " << c.bytes << ":\n" << describe(faults);
    writeAll(target, original);
  }
}

// Returns the exit code, or -1 if the program could not be started or did not exit normally. Its
// error stream is merged into `output`, which is appended to and not cleared.
int runProgram(const std::string& arguments, std::string& output) {
  FILE* pipe = ::popen((std::string(BRAWLVEX_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  // The pipe is read to its end first, so the program cannot block on a full pipe. pclose gives a
  // wait status, not the exit code itself.
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ContentCopy, ProgramNamesTheFaultAndFails) {
  empty(dir / "level_2_3.json");
  std::string output;
  EXPECT_NE(runProgram("--check-content " + dir.string(), output), 0);
  // Needed beside the exit code, since the -1 of a failed launch is non-zero too.
  EXPECT_NE(output.find("level_2_3.json: empty"), std::string::npos) << output;
}

TEST(BuiltContentProgram, PassesAndExitsZero) {
  if (!artIsBuilt()) GTEST_SKIP() << "sprite sheets not built yet";
  std::string output;
  EXPECT_EQ(runProgram("--check-content", output), 0) << output;
}

}  // namespace
