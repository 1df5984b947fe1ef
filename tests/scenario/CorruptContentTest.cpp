// Bad content never crashes the game: every content file in turn is truncated, emptied or has
// its first byte flipped; the game still starts and plays a few hundred frames, and the content
// check names the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "../runner/RunProgram.h"
#include "game/content/ContentManifest.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFrames = 240;
constexpr int kWorkers = 4;

enum class Damage { Truncate, Empty, FlipFirstByte };

struct Case {
  std::string file;   // relative to the content directory
  std::string named;  // the file the check must name
  int level = 1;      // the level to play, so that the damaged file is read
  Damage damage = Damage::Truncate;
};

// Every file the game reads, with the file a fault in it is reported under.
std::vector<Case> allCases() {
  std::vector<Case> cases;
  auto add = [&cases](const std::string& file, const std::string& named, int level = 1) {
    cases.push_back({file, named, level, Damage::Truncate});
  };
  const std::vector<std::string> levels = ContentManifest::levelFiles();
  for (size_t i = 0; i < levels.size(); ++i) add(levels[i], levels[i], static_cast<int>(i) + 1);
  add("maps.dat", "maps.dat");
  add("user.dat", "user.dat");
  for (const std::string& sound : ContentManifest::soundFiles()) add(sound, sound);
  for (const char* font : ContentManifest::fonts()) {
    add(font, font);
    add(fs::path(font).replace_extension(".png").string(), font);
  }
  for (const char* sheet : ContentManifest::spriteSheets()) {
    add(sheet, sheet);
    add(fs::path(sheet).replace_extension(".png").string(), sheet);
  }
  for (const char* image : ContentManifest::images()) add(image, image);
  for (const ContentManifest::KindStates& kind : ContentManifest::animationKinds()) {
    const std::string file = ContentManifest::animationFile(kind.key);
    add(file, file);
  }
  // Each damage in turn, so every kind of file meets every kind of damage somewhere.
  for (size_t i = 0; i < cases.size(); ++i) cases[i].damage = static_cast<Damage>(i % 3);
  return cases;
}

void damage(const fs::path& path, Damage how) {
  std::string bytes = program::readAll(path);
  if (how == Damage::Truncate) bytes.resize(bytes.size() / 2);
  if (how == Damage::Empty) bytes.clear();
  if (how == Damage::FlipFirstByte && !bytes.empty()) bytes[0] = static_cast<char>(bytes[0] ^ 0xff);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Outcome {
  std::string failure;  // empty when the case passed
};

// Damages one file of the worker's own copy, plays, checks, and puts the file back.
Outcome runCase(const fs::path& copy, const Case& c) {
  const fs::path target = copy / c.file;
  const std::string original = program::readAll(target);
  damage(target, c.damage);
  const fs::path data = copy.string() + "-data";
  fs::remove_all(data);
  const program::Result game = program::run("--headless --level " + std::to_string(c.level) + " --frames " +
                                            std::to_string(kFrames) + " --content " + copy.string() +
                                            " --data-dir " + data.string());
  const program::Result check = program::run("--check-content " + copy.string());
  std::ofstream(target, std::ios::binary | std::ios::trunc) << original;
  Outcome outcome;
  if (game.status != 0)
    outcome.failure += c.file + ": the game exited with " + std::to_string(game.status) + "\n" + game.output + "\n";
  // A flipped first byte can leave a file that still reads (a font's first line is only a header);
  // truncated and emptied files are always faults.
  const bool mustBeNamed = c.damage != Damage::FlipFirstByte;
  const bool named = check.output.find(c.named + ": ") != std::string::npos;
  if (check.status == 0 && mustBeNamed) outcome.failure += c.file + ": the check passed damaged content\n";
  if (mustBeNamed && !named) outcome.failure += c.file + ": the check did not name " + c.named + "\n" + check.output;
  return outcome;
}

TEST(CorruptContent, TheGameRunsOnAndTheCheckNamesTheFile) {
  const std::vector<Case> cases = allCases();
  const fs::path root = fs::temp_directory_path() / ("brawlvex-corrupt-" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::string failures;
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    const fs::path copy = root / std::to_string(w);
    fs::create_directories(copy.parent_path());
    fs::copy(BRAWLVEX_CONTENT_DIR, copy, fs::copy_options::recursive);
    workers.emplace_back([&, copy] {
      for (size_t i = next++; i < cases.size(); i = next++) {
        const Outcome outcome = runCase(copy, cases[i]);
        std::lock_guard<std::mutex> guard(lock);
        failures += outcome.failure;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  fs::remove_all(root);
  EXPECT_TRUE(failures.empty()) << failures;
  EXPECT_GT(cases.size(), 100u);
}

}  // namespace
