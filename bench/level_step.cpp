// The level's frame step at its densest: the checkpoint of the largest wave with every enemy
// called, the hero punching among them and several projectiles in flight. Reports the time of one
// frame against its budget of 20 us (a little over 1 % of a 60 Hz frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTable.h"
#include "engine/DelayTime.h"
#include "engine/FileUtils.h"
#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "game/level/Level.h"
#include "game/level/WaveTable.h"
#include "game/model/GameModel.h"
#include "game/objects/Man.h"
#include "game/objects/TheShot.h"
#include "game/objects/Zombie.h"
#include "game/visuals/AnimationCatalogue.h"
#include "game/visuals/Face.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerRun = 120;
constexpr int kShots = 8;

// The spawn type whose wave has the most enemies.
int largestWave() {
  int type = 0;
  std::size_t most = 0;
  for (const auto& wave : WaveTable::all())
    if (wave.entries.size() > most) {
      most = wave.entries.size();
      type = wave.type;
    }
  return type;
}

// A one-checkpoint level of that wave in a fresh content directory, the shadow frames the bodies
// are sized from, and the game model with its catalogue.
void prepareWorld() {
  char dir[] = "/tmp/brawlvex-bench-XXXXXX";
  const std::string root = std::string(mkdtemp(dir)) + "/";
  std::ofstream(root + "level_1_1.json") << R"({"level": {"stops": ["1200", "2400"], "spawn_points": [)"
                                         << R"({"-x": "960", "-y": "250", "-type": ")" << largestWave()
                                         << R"("}]}})";
  auto& files = engine::FileUtils::getInstance();
  files.setSearchPaths({root});
  files.setWritablePath(root);

  auto& cache = engine::SpriteFrameCache::getInstance();
  engine::Texture* texture = engine::Texture::createFromPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
  const struct {
    const char* name;
    float w, h;
  } shadows[] = {{"shadow1.png", 16, 6}, {"shadow2.png", 40, 10}, {"shadow3.png", 64, 14}};
  for (const auto& s : shadows)
    if (!cache.hasSpriteFrame(s.name))
      cache.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, s.w, s.h)), s.name);

  GameModel* model = GameModel::getInstance();
  model->setDisplayResolutionSize(engine::Size(480, 320));
  if (model->getAnimations().empty()) {
    static AnimationList catalogue;
    AnimationCatalogue::load(catalogue);
    model->setAnimations(catalogue);
  }
}

void giveState(Obj& object, const char* name, float seconds) {
  object.getFace("char")->registerState(name, engine::DelayTime::create(seconds));
}

// The level at the moment its largest checkpoint is reached: every enemy called and shown.
engine::Ptr<Level> densestMoment() {
  engine::Ptr<Level> level(new Level(1));
  level->release();
  level->loadMap();
  Man& hero = *level->getMan();
  for (const char* punch : {"attack_1", "attack_2", "attack_3", "attack_4", "attack_5"}) giveState(hero, punch, 0.25f);
  hero.setAppear(false);
  hero.getBody()->setVelocity(engine::Vec2(0, 0));
  hero.setPosition(engine::Vec2(960, 114));  // on the trigger line of the first stop
  hero.setHP(1e9f);
  for (Zombie* z : *level->getZombies()) {
    giveState(*z, "attack", 0.3f);
    giveState(*z, "ko", 0.5f);
    giveState(*z, "get_up", 0.3f);
    z->setHP(1e9f);
  }
  level->update(kFrame);  // reaches the checkpoint and calls its enemies
  for (int i = 0; i < kShots; ++i) {
    TheShot* shot = TheShot::create(i % 2 ? 1 : 4, engine::Vec2(660 + 60 * i, 80 + 10 * i));
    shot->initFaces("fx", GameModel::getInstance()->getAnimations());
    shot->getBody()->setVelocity(engine::Vec2(i % 2 ? -300 : 300, 0));
    level->getShots()->pushBack(shot);
  }
  return level;
}

void BM_LevelFrameStepAtDensestCheckpoint(benchmark::State& state) {
  prepareWorld();
  std::size_t enemies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Ptr<Level> level = densestMoment();
    enemies = level->getZombies()->size();
    state.ResumeTiming();
    for (int frame = 0; frame < kFramesPerRun; ++frame) {
      if (frame % 20 == 0) level->getMan()->punch();
      level->update(kFrame);
    }
    state.PauseTiming();
    level = nullptr;
    engine::ReleasePool::current().drain();
    state.ResumeTiming();
  }
  state.counters["enemies"] = static_cast<double>(enemies);
  // Seconds per frame, shown with its SI prefix (4.9u is 4.9 microseconds).
  state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerRun,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LevelFrameStepAtDensestCheckpoint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runAndReport(argc, argv, [](const bench::Results& results) {
    const double perFrame = results.counter("BM_LevelFrameStepAtDensestCheckpoint", "time_per_frame");
    const double enemies = results.counter("BM_LevelFrameStepAtDensestCheckpoint", "enemies");
    return std::vector<bench::Row>{{bench::format("level frame step, densest checkpoint (%.0f enemies)", enemies),
                                    bench::duration(perFrame), "budget 20.00 us", perFrame / 20e-6,
                                    bench::Target::atMost(1)}};
  });
}
