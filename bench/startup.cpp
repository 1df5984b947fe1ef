// Start-up to the first title frame: the application launched on the headless backend with the
// built content (sprite sheets, catalogue, save, sound preloading, title scene) and its first frame
// drawn. The reference is the floor of reading the same files' bytes from disk; each start-up
// figure is printed with its multiple of that floor ("x_floor"). The whole program, process start
// included, is measured too.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchTable.h"
#include "GameReset.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/app/AppDelegate.h"
#include "game/content/ContentManifest.h"
#include "game/model/GameModel.h"
#include "game/sound/SoundModel.h"

namespace fs = std::filesystem;

namespace {

const std::string kContent = std::string(BRAWLVEX_CONTENT_DIR) + "/";

std::string dataDir() {
  static const std::string dir = [] {
    char pattern[] = "/tmp/brawlvex-startup-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/";
  }();
  return dir;
}

using bench::resetGame;

// The files a launch reads: the sheets and their images, the catalogue and the save.
std::vector<std::string> launchFiles() {
  std::vector<std::string> files = {"maps.dat", "user.dat"};
  for (const char* sheet : ContentManifest::spriteSheets()) {
    files.push_back(sheet);
    files.push_back(fs::path(sheet).replace_extension(".png").string());
  }
  return files;
}

size_t readBytes(const std::vector<std::string>& files) {
  size_t total = 0;
  for (const std::string& name : files) {
    std::ifstream in(kContent + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    total += text.str().size();
  }
  return total;
}

// Seconds of one read of the launch files, as the floor benchmark (which runs first) measured it.
double measuredFloor = 0;

double floorSeconds() {
  if (measuredFloor <= 0) {
    const std::vector<std::string> files = launchFiles();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(readBytes(files));
    measuredFloor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return measuredFloor;
}

void BM_ReadLaunchFilesFloor(benchmark::State& state) {
  const std::vector<std::string> files = launchFiles();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(readBytes(files));
  measuredFloor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadLaunchFilesFloor)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstTitleFrame(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetGame();
    engine::FileUtils::getInstance().setSearchPaths({kContent});
    engine::FileUtils::getInstance().setWritablePath(dataDir());
    engine::HeadlessBackend backend;
    auto app = std::make_unique<AppDelegate>();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    app->setBackend(&backend);
    app->launch();
    app->stepFrame();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    app.reset();
    resetGame();
    state.ResumeTiming();
  }
  state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / floorSeconds();
}
BENCHMARK(BM_StartupToFirstTitleFrame)->Unit(benchmark::kMillisecond);

// The program as a player starts it, headless: process start, launch, one frame, exit.
void BM_ProgramStartToFirstFrame(benchmark::State& state) {
  const std::string command = std::string(BRAWLVEX_BINARY) + " --headless --frames 1 --content " + kContent +
                              " --data-dir " + dataDir() + " > /dev/null";
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("the program failed");
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / floorSeconds();
}
BENCHMARK(BM_ProgramStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// No target is set for start-up; the rows show its multiple of the bare file reads.
int main(int argc, char** argv) {
  return bench::runAndReport(argc, argv, [](const bench::Results& results) {
    const double floor = results.seconds("BM_ReadLaunchFilesFloor");
    const double launch = results.seconds("BM_StartupToFirstTitleFrame");
    const double program = results.seconds("BM_ProgramStartToFirstFrame/iterations:10");
    const std::string reference = "reading its files " + bench::duration(floor);
    return std::vector<bench::Row>{
        {"start-up to first title frame (in process)", bench::duration(launch), reference, launch / floor, {}},
        {"start-up to first title frame (whole program)", bench::duration(program), reference, program / floor, {}}};
  });
}
