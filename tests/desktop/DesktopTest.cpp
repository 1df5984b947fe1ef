// The windowed game through SDL's offscreen driver (and, when Xvfb and xdotool are installed, a
// real X server driven by synthetic clicks): screenshots, the desktop host shell and analytics.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Four bytes per pixel, row by row, so pixel (x, y) starts at byte (y * width + x) * 4: in a
// 960-wide picture pixel (2, 1) starts at 3848. at() does no bounds check, so a rectangle given to
// share() must lie inside the picture.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* at(int x, int y) const { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
  // Packs red, green and blue into one integer and leaves alpha out, so pixels that differ only in
  // alpha count once. An empty buffer gives 0.
  std::size_t distinctColours() const {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) colours.insert(unsigned(rgba[i]) << 16 | unsigned(rgba[i + 1]) << 8 | rgba[i + 2]);
    return colours.size();
  }
  // The share of pixels in the window rectangle that `test` accepts.
  double share(int x0, int y0, int x1, int y1, const std::function<bool(const unsigned char*)>& test) const {
    // The right and bottom edges are excluded: {300, 345, 660, 415} covers 360 * 70 = 25200
    // pixels.
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all) hits += test(at(x, y));
    // An empty rectangle gives 0 instead of a division by zero.
    return all ? double(hits) / all : 0;
  }
};

// Blue has to lead red by more than 60 and green by more than 10, so greys and white fail while
// (100, 160, 220) passes.
bool blueish(const unsigned char* p) { return p[2] > p[0] + 60 && p[2] > p[1] + 10; }

// Asks stb_image for four channels whatever the file stores, to match the stride at() uses. A
// missing file leaves the picture 0 by 0 with no pixels, which the caller's size check catches.
Picture load(const std::string& path) {
  Picture picture;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
  if (data) picture.rgba.assign(data, data + std::size_t(picture.width) * std::size_t(picture.height) * 4);
  stbi_image_free(data);
  return picture;
}

// A file that cannot be opened reads as "", so a missing log shows up as a failed search in the
// caller.
std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The trace line of `frame`, or "".
std::string traceLine(const fs::path& trace, int frame) {
  // The key must sit at the start of the line and ends in a comma, so asking for frame 15 cannot
  // return the line of frame 150.
  std::ifstream in(trace);
  std::string line, key = "{\"frame\":" + std::to_string(frame) + ",";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return line;
  return "";
}

// Gives each test its own directory, named by process id and test name, so tests running side by
// side do not mix their logs, traces and screenshots.
class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("brawlvex-desktop-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A reused process id could otherwise bring back logs from an earlier run.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Blocks until the game exits and returns the raw status of std::system, where 0 means success.
  // Output and errors both go to out.txt, which each run overwrites. The arguments reach the shell
  // as they are, so callers quote their own paths.
  int run(const std::string& args) const {
    std::string command = std::string("\"") + BRAWLVEX_BINARY + "\" --mute --data-dir \"" + (dir / "data").string() +
                          "\" " + args + " > \"" + (dir / "out.txt").string() + "\" 2>&1";
    return std::system(command.c_str());
  }
  // The temporary stream closes at the end of the statement, so the file is complete before run()
  // starts the game.
  void writeInput(const std::string& lines) const { std::ofstream(dir / "input.jsonl") << lines; }

  fs::path dir;
};

// A touch on START GAME of the title scene.
const char* kStartTouch =
    "{\"frame\":60,\"touch\":\"began\",\"id\":0,\"x\":240,\"y\":130}\n"
    "{\"frame\":62,\"touch\":\"ended\",\"id\":0,\"x\":240,\"y\":130}\n";

}  // namespace

TEST_F(Desktop, ScreenshotsShowTheTitleTheLevelSelectionAndAGameFrame) {
  struct Case {
    const char* name;
    std::string args;
    int frame;
    const char* scene;
    int width;
    int blue[4];  // a window rectangle mostly blue in this scene (all 0: none)
    bool enemies;
  };
  // Touches count from the bottom left at half the scale of the 960 by 640 window: (240, 130) is
  // pixel (480, 640 - 260 = 380), the middle of the title case's blue rectangle.
  writeInput(kStartTouch);
  const Case cases[] = {
      // The START GAME button.
      {"title", "", 90, "\"scene\":\"title\"", 960, {300, 345, 660, 415}, false},
      // The frame of the first level's box.
      {"level selection", "--input \"" + (dir / "input.jsonl").string() + "\"", 150, "\"scene\":\"chapter\"", 960,
       {280, 145, 300, 495}, false},
      {"game", "--level 1 --autoplay --size 1136x640", 420, "\"scene\":\"game\"", 1136, {0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path shot = dir / "shot.png", trace = dir / "trace.jsonl";
    ASSERT_EQ(run(c.args + " --trace \"" + trace.string() + "\" --screenshot \"" + shot.string() +
                  "\" --at-frame " + std::to_string(c.frame)),
              0)
        << readAll(dir / "out.txt");
    Picture picture = load(shot.string());
    // Asserted, not just expected, because share() below reads pixels without a bounds check.
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, 640);
    EXPECT_GT(picture.distinctColours(), 100u);  // art, not a cleared window
    std::string line = traceLine(trace, c.frame);
    EXPECT_NE(line.find(c.scene), std::string::npos) << line;
    // The right edge tells whether a rectangle was given. For the level box, 20 by 350 pixels,
    // more than 1400 of the 7000 must be blueish.
    if (c.blue[2] > 0) {
      EXPECT_GT(picture.share(c.blue[0], c.blue[1], c.blue[2], c.blue[3], blueish), 0.2);
    }
    // A missing trace line would pass this search too; the scene check above is what catches that.
    if (c.enemies) {
      EXPECT_EQ(line.find("\"enemies\":[]"), std::string::npos) << line;
    }
  }
}

TEST_F(Desktop, HostShellCommandsAndAnalyticsStayInLocalLogs) {
  // START GAME, then (after the fade) the first level's box.
  writeInput(std::string(kStartTouch) +
             "{\"frame\":150,\"touch\":\"began\",\"id\":0,\"x\":240,\"y\":160}\n"
             "{\"frame\":152,\"touch\":\"ended\",\"id\":0,\"x\":240,\"y\":160}\n");
  // The last touch ends at frame 152, which leaves 88 frames for the level to open.
  ASSERT_EQ(run("--frames 240 --input \"" + (dir / "input.jsonl").string() + "\""), 0) << readAll(dir / "out.txt");
  std::string shell = readAll(dir / "data" / "shell.log");
  // The two commands must be adjacent and in this order, while the replay command may stand
  // anywhere in the log.
  EXPECT_NE(shell.find(":play:\n:rate:\n"), std::string::npos) << shell;
  EXPECT_NE(shell.find(":replay:\n"), std::string::npos) << shell;
  EXPECT_NE(readAll(dir / "out.txt").find("host shell: :play:"), std::string::npos);
  EXPECT_NE(readAll(dir / "data" / "analytics.log").find(" startSession "), std::string::npos);
}

// A shell script starts the game in the background and polls its trace every 0.1 s, up to 1200
// times per stage. Clicks go out on tries 1, 51, 101 and so on, about every five seconds, so a
// lost click is repeated. The script stops with an error if no window was found.
TEST_F(Desktop, ClicksInARealWindowStartLevelOne) {
  if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0)
    GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  fs::path trace = dir / "trace.jsonl", script = dir / "click.sh";
  // Clicks wait on the trace (frames drawn, scene reached) rather than on the clock, so a busy
  // machine only makes the run slower.
  std::ofstream(script)
      << "set -e\n"
      << "trace='" << trace.string() << "'\n"
      << "SDL_VIDEODRIVER=x11 \"" << BRAWLVEX_BINARY << "\" --mute --data-dir \"" << (dir / "data").string()
      << "\" --frames 60000 --trace \"$trace\" > /dev/null 2>&1 &\n"
      << "game=$!\n"
      << "frames() { [ -f \"$trace\" ] && wc -l < \"$trace\" || echo 0; }\n"
      << "seen() { [ -f \"$trace\" ] && grep -c \"\\\"scene\\\":\\\"$1\\\"\" \"$trace\" || true; }\n"
      << "click() { xdotool mousemove --window \"$window\" $1 $2 click 1; }\n"
      << "for i in $(seq 1200); do\n"
      << "  window=$(xdotool search --name '^Brawlvex$' 2>/dev/null | head -1 || true)\n"
      << "  [ -n \"$window\" ] && [ \"$(frames)\" -gt 60 ] && break; sleep 0.1\n"
      << "done\n"
      << "[ -n \"$window\" ]\n"
      << "for i in $(seq 1200); do [ \"$(seen chapter)\" -gt 90 ] && break; [ $((i % 50)) = 1 ] && click 480 380; sleep 0.1; done\n"
      << "for i in $(seq 1200); do [ \"$(seen game)\" -gt 0 ] && break; [ $((i % 50)) = 1 ] && click 480 320; sleep 0.1; done\n"
      << "kill $game; wait $game || true\n";
  // The -a option picks a free display number, so parallel runs do not collide. The virtual screen
  // is larger than the 960 by 640 window, which keeps the click points on it.
  std::string command = "xvfb-run -a -s '-screen 0 1280x800x24' sh \"" + script.string() + "\" > \"" +
                        (dir / "out.txt").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << readAll(dir / "out.txt");
  // A click loop that runs out of tries does not fail the script, so the trace has to prove that
  // both scenes were reached.
  std::string frames = readAll(trace);
  EXPECT_NE(frames.find("\"scene\":\"chapter\""), std::string::npos);
  EXPECT_NE(frames.find("\"scene\":\"game\""), std::string::npos);
}
