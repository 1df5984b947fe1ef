// The drawn art in the built content: each kind's animation file gives it, through the game's own
// state catalogue, every state its code switches to, with lengths that fit the fight; the frames
// that give bodies and streets their sizes have them; and the art tool repeats itself exactly.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/AnimationFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBuilt = BRAWLVEX_CONTENT_DIR;

// The state the game registers an animation under: the first catalogue name (longest first) that
// the animation's name contains.
std::string stateOf(const AnimationList& catalogue, const std::string& animation) {
  // The order decides the result: "frenzy_attack_1" also contains "attack_1", so if the shorter
  // name came first it would take the frenzy animation.
  for (const FaceState* state : catalogue)
    if (animation.find(state->getStateName()) != std::string::npos) return state->getStateName();
  // No match; statesOf reports the empty name as a failure.
  return "";
}

// The key leads to the animation file through fileNameForKey. The states are a minimum: a file may
// define more without failing.
struct KindStates {
  const char* key;
  std::vector<const char*> states;
};

// The "get_up" in this list also selects the kinds whose timings are checked, so a kind built on
// it has to meet those limits as well.
const std::vector<const char*> kFighter = {"idle", "run", "attack", "hit_high", "hit_low", "ko", "get_up"};

// Takes the base by value, so kFighter itself stays unchanged: its seven states plus {"shoot"}
// give a new list of eight.
std::vector<const char*> plus(std::vector<const char*> base, std::initializer_list<const char*> more) {
  base.insert(base.end(), more);
  return base;
}

// What the behaviour code asks of each kind: enemies chase, punch, get hurt, fall and get up;
// shooters also shoot, blockers block, vehicles drive; each boss has its phases' states.
const std::vector<KindStates>& requiredStates() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid in the loops of the tests.
  static const std::vector<KindStates> kinds = {
      {"player", {"idle", "run", "jump", "hit", "ko", "attack_1", "attack_2", "attack_3", "attack_4", "attack_5",
                  "frenzy_attack_1", "frenzy_attack_2", "frenzy_attack_3", "frenzy_attack_4", "frenzy_attack_5",
                  "aerial_attack"}},
      {"fx", {"bullet", "eye_laser"}},
      {"guard", kFighter}, {"guard_big", kFighter}, {"coder", kFighter}, {"golfer", kFighter},
      {"laser_nerd", plus(kFighter, {"shoot"})}, {"pistol_cop", plus(kFighter, {"shoot"})},
      {"rifle_man", plus(kFighter, {"shoot"})}, {"fist_cop", kFighter}, {"baton_cop", kFighter},
      {"riot_cop", plus(kFighter, {"block"})}, {"man_big", plus(kFighter, {"block"})}, {"runner", kFighter},
      {"biker", plus(kFighter, {"drive"})}, {"forklift", plus(kFighter, {"drive"})}, {"fist_fireman", kFighter},
      {"axe_fireman", kFighter}, {"worker", kFighter}, {"gorilla", kFighter}, {"fist_man", kFighter},
      {"baseball_batter", kFighter}, {"mime", kFighter}, {"zombie", kFighter}, {"agent", kFighter}, {"ninja", kFighter},
      {"boss1", {"idle", "run", "attack", "jump", "shoot", "die"}},
      {"boss2", {"idle", "run", "attack", "spin", "die"}},
      {"boss3", {"idle", "run", "attack", "dash", "block", "die"}},
      {"boss4", {"idle", "run", "attack", "spawn_up", "spawn_down", "die"}},
      {"boss5", {"idle", "run", "attack", "spin", "shoot", "die"}},
      {"baseball_pitcher", {"idle"}}, {"manly_man", {"idle"}}, {"doors", {"door1_idle", "door1_open", "door1_close"}},
      {"projectiles", {"bullet"}}, {"spikes", {"idle"}}, {"tank", {"idle"}}, {"water_spray", {"water_spray"}},
      {"weapons", {"grenade"}},
  };
  return kinds;
}

bool artIsBuilt() { return fs::exists(kBuilt / "game-objects.plist"); }

class BuiltArt : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running; TearDown still runs afterwards, with
    // nothing loaded.
    if (!artIsBuilt()) GTEST_SKIP() << "no art in " << kBuilt;
    // Has to come before the sheets are loaded, since they are given by bare file name.
    engine::FileUtils::getInstance().setSearchPaths({kBuilt.string()});
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // The cache is shared by the whole process. Emptying it keeps a frame from an earlier load
    // from hiding one that these sheets lack.
    cache.removeSpriteFrames();
    for (const char* sheet : {"game.plist", "game-objects.plist", "game-maps-1.plist", "game-maps-2.plist"}) {
      std::string error;
      ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet, &error)) << error;
      // Checked apart from the return value, so a sheet that loads but leaves a message fails too.
      EXPECT_EQ(error, "") << sheet;
    }
    AnimationCatalogue::load(catalogue);
  }
  void TearDown() override {
    // The frame cache and the pool outlive the fixture, so what is not released here would be
    // carried into the next test.
    AnimationCatalogue::clear(catalogue);
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::ReleasePool::current().drain();
  }

  // State name → seconds, as the game would register the kind's animation file.
  std::map<std::string, float> statesOf(const std::string& key) {
    AnimationFile file;
    std::string error;
    // EXPECT and not ASSERT, here and below: ASSERT returns without a value, which a function that
    // returns a map does not allow.
    EXPECT_TRUE(file.load(AnimationFile::fileNameForKey(key), &error)) << key << ": " << error;
    std::map<std::string, float> states;
    for (const AnimationFile::Animation& animation : file.getAnimations()) {
      // A sum of durations counted in frames, not seconds; the division by fps below converts it.
      // Durations of 1, 2 and 3 at 12 fps give 6 / 12 = 0.5 s.
      float frames = 0;
      for (const AnimationFile::Frame& frame : animation.frames) {
        // Looks in all four sheets loaded by SetUp, so it does not matter which of them holds the
        // frame.
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance().hasSpriteFrame(frame.frameName))
            << key << " names the missing frame " << frame.frameName;
        frames += frame.duration;
      }
      const std::string state = stateOf(catalogue, animation.name);
      EXPECT_NE(state, "") << key << ": animation " << animation.name << " becomes no state";
      // Has to come before the assignment: count() would find the new entry itself, and a second
      // animation for a state would silently replace the first one's length.
      EXPECT_EQ(states.count(state), 0u) << key << ": two animations fall on " << state;
      states[state] = frames / animation.fps;
    }
    return states;
  }

  AnimationList catalogue;
};

TEST_F(BuiltArt, EveryKindGetsTheStatesItsCodeUsesWithALength) {
  for (const KindStates& kind : requiredStates()) {
    const std::map<std::string, float> states = statesOf(kind.key);
    for (const char* state : kind.states) {
      auto it = states.find(state);
      // Stops the test before the next line dereferences the end iterator.
      ASSERT_NE(it, states.end()) << kind.key << " has no state " << state;
      EXPECT_GT(it->second, 0.f) << kind.key << " " << state;
    }
  }
}

TEST_F(BuiltArt, BlowsAreSnappyAndEnemiesLieDownLongerThanTheyTakeToGetUp) {
  const std::map<std::string, float> hero = statesOf("player");
  for (const char* punch : {"attack_1", "attack_2", "attack_3", "attack_4", "attack_5", "frenzy_attack_1", "frenzy_attack_5"}) {
    // Both limits are inclusive. at() throws for a state that is not there, which fails the test
    // instead of comparing against a length of 0.
    EXPECT_GE(hero.at(punch), 0.2f) << punch;
    EXPECT_LE(hero.at(punch), 0.35f) << punch;
  }
  for (const KindStates& kind : requiredStates()) {
    // Held as std::string so that the lookup compares text; the listed names are char pointers,
    // which would compare by address.
    const std::set<std::string> asked(kind.states.begin(), kind.states.end());
    // Leaves out the kinds that never get up in this table, such as the player, the bosses and the
    // props.
    if (!asked.count("get_up")) continue;
    const std::map<std::string, float> states = statesOf(kind.key);
    EXPECT_LE(states.at("attack"), 0.6f) << kind.key;
    // A knocked-out enemy lies 1.5 s; its fall and its getting up must both fit in that.
    EXPECT_LT(states.at("ko") + states.at("get_up"), 1.5f) << kind.key;
  }
}

TEST_F(BuiltArt, FramesThatGiveSizesHaveThem) {
  const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
  struct Expected {
    const char* frame;
    float width, height;
  };
  // The original size is that of the untrimmed picture, so trimming in the sheet does not affect
  // it. Whole numbers this small are exact in a float, so plain equality works.
  for (const Expected& e : {Expected{"shadow1.png", 16, 6}, Expected{"shadow2.png", 40, 10}, Expected{"shadow3.png", 64, 14}}) {
    const engine::SpriteFrame* frame = cache.getSpriteFrameByName(e.frame);
    ASSERT_NE(frame, nullptr) << e.frame;
    EXPECT_EQ(frame->getOriginalSize().width, e.width) << e.frame;
    EXPECT_EQ(frame->getOriginalSize().height, e.height) << e.frame;
  }
  for (int chapter = 1; chapter <= 5; ++chapter) {
    // Place 4 is the boss level and has a single piece. The 704 below is 2.2 times 320, and 320 is
    // a 160 px picture at scale 2, so the art has to be at least 352 px wide.
    const std::string arena = "bg" + std::to_string(chapter) + "_4_1.png";
    ASSERT_NE(cache.getSpriteFrameByName(arena), nullptr) << arena;
    // The boss level's camera never moves: its one backdrop covers a 2.2 : 1 screen at scale 2.
    EXPECT_GE(cache.getSpriteFrameByName(arena)->getOriginalSize().width * 2, 704.f) << arena;
    for (int place = 1; place <= 3; ++place)
      for (int piece = 1; piece <= 2; ++piece) {
        // Builds names such as "bg3_2_1.png" from chapter, place and piece, 5 x 3 x 2 = 30 in all.
        // Only the height is fixed; the width is left open.
        const std::string name = "bg" + std::to_string(chapter) + "_" + std::to_string(place) + "_" + std::to_string(piece) + ".png";
        const engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->getOriginalSize().height, 160.f) << name;
      }
  }
}

// A trimmed frame keeps its place in the untrimmed picture through its offset; the game anchors
// characters at the bottom centre of that picture, so a standing figure must reach its bottom.
TEST_F(BuiltArt, StandingCharactersReachTheBottomOfTheirPictures) {
  const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
  for (const char* key : {"player", "guard", "gorilla", "man_big", "boss1", "boss5", "biker", "forklift"}) {
    const std::string name = std::string(key) + "_idle_1.png";
    const engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
    ASSERT_NE(frame, nullptr) << name;
    const engine::Size source = frame->getOriginalSize();
    // The size of the trimmed rectangle as it lies in the sheet, in contrast to the full picture
    // above.
    const engine::Size size = frame->getRect().size;
    // Offset: the rectangle's centre from the picture's centre, y up.
    const float bottom = source.height / 2 - frame->getOffset().y - size.height / 2 + size.height;
    // Measured downward from the picture's top. In a picture 64 high, a figure 50 high with offset
    // y -7 gives 32 + 7 - 25 + 50 = 64, right on the bottom edge; with offset 0 it would end at 57
    // and float.
    EXPECT_NEAR(bottom, source.height, 0.01f) << name;
    const float centre = source.width / 2 + frame->getOffset().x;
    // Sideways there is more room, since a pose may lean: in a picture 80 wide the figure's centre
    // may lie up to 20 px either side of 40.
    EXPECT_NEAR(centre, source.width / 2, source.width / 4) << name << " stands off its anchor";
  }
}

#ifdef BRAWLVEX_ART_TOOL
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the tool into an empty folder and returns each file's bytes by name. The folder is deleted
// again before the return, so the comparison works on memory alone.
std::map<std::string, std::string> runTool(const fs::path& out) {
  // A file left from an earlier run would be read as if the tool had just written it.
  fs::remove_all(out);
  fs::create_directories(out);
  // The quotes keep paths with spaces whole when the shell splits the command.
  const std::string command = std::string("'") + BRAWLVEX_ART_TOOL + "' '" + out.string() + "' '" + BRAWLVEX_LEVELS_SOURCE + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::map<std::string, std::string> files;
  // Does not descend into subfolders: only files directly in the output folder are compared.
  for (const fs::directory_entry& entry : fs::directory_iterator(out)) files[entry.path().filename().string()] = readAll(entry.path());
  fs::remove_all(out);
  return files;
}

TEST(ArtTool, TwoRunsWriteTheSameBytes) {
  const fs::path base = fs::temp_directory_path() / ("brawlvex-art-" + std::to_string(::getpid()));
  const std::map<std::string, std::string> first = runTool(base / "a");
  const std::map<std::string, std::string> second = runTool(base / "b");
  fs::remove_all(base);
  // Two runs that wrote nothing would otherwise count as equal.
  ASSERT_FALSE(first.empty());
  // Equal counts, together with finding each name of the first run in the second, prove that both
  // runs wrote the same set of files.
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    ASSERT_TRUE(second.count(name)) << name;
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the full
    // contents of both files.
    EXPECT_TRUE(bytes == second.at(name)) << name << " differs between runs";
  }
}
#endif

}  // namespace
