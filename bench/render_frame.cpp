// A dense game-like frame drawn by the SDL backend's renderer (software renderer, offscreen video),
// against a plain SDL loop that draws the same quads the same way: copies with flips into a
// design-size target texture, scaled once to the window. Also the program's start-up to its first
// title frame and its peak memory while a level is played. Targets: the frame within 1.3 times the
// plain loop, the peak under 128 MB.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "BenchTable.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/NullRenderer.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlBackend.h"

using namespace engine;

namespace {

constexpr int kCharacters = 40;

// The quads of one frame, kept for the plain loop.
class CapturingRenderer : public NullRenderer {
 public:
  void drawQuad(const Quad& quad) override { quads.push_back(quad); }
  std::vector<Quad> quads;
};

Texture* noiseTexture(int w, int h, unsigned seed) {
  std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    rgba[i] = std::uint8_t(seed >> 16);
  }
  for (std::size_t i = 3; i < rgba.size(); i += 8) rgba[i] = 0;  // some transparency, like sprites
  return Texture::createFromPixels(w, h, std::move(rgba));
}

// Two street backgrounds, a shadow and a character per fighter (drawn at scale 2, half of them
// facing left), and a score label: about what the busiest checkpoint shows.
Scene* denseScene(Texture* street, Texture* atlas) {
  Scene* scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)));
  for (int i = 0; i < 2; ++i) {
    Sprite* background = Sprite::createWithTexture(street);
    background->setAnchorPoint(Vec2(0, 0));
    background->setScale(2);
    background->setPosition(float(i * 480), 0);
    scene->addChild(background);
  }
  for (int i = 0; i < kCharacters; ++i) {
    float x = 20 + float(i % 10) * 46, y = 60 + float(i / 10) * 26;
    Sprite* shadow = Sprite::createWithTexture(atlas, Rect(0, 448, 40, 10));
    shadow->setPosition(x, y);
    shadow->setOpacity(128);
    scene->addChild(shadow, 1000 - int(y));
    Sprite* body = Sprite::createWithTexture(atlas, Rect(float((i % 8) * 64), float((i / 8 % 6) * 64), 64, 64));
    body->setScale(2);
    body->setAnchorPoint(Vec2(0.5f, 0));
    body->setPosition(x, y);
    body->setFlippedX(i % 2 == 1);
    scene->addChild(body, 1000 - int(y));
  }
  std::string font = std::string(BRAWLVEX_CONTENT_DIR) + "/upheaval_36.fnt";
  if (FileUtils::getInstance().isFileExist(font)) {
    Label* score = Label::createWithBMFont(font, "SCORE 123456");
    score->setPosition(240, 300);
    scene->addChild(score, 2000);
  }
  return scene;
}

struct Fixture {
  std::unique_ptr<sdl::SdlBackend> backend;
  Ptr<Texture> street, atlas;
  Ptr<Scene> scene;
};

Fixture& fixture() {
  static Fixture f = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Fixture made;
    sdl::DesktopOptions options;
    options.mute = true;
    options.softwareRenderer = true;
    made.backend = sdl::SdlBackend::create(options);
    Director& director = Director::getInstance();
    director.setFrameSize(Size(960, 640));
    made.street = noiseTexture(240, 160, 1);
    made.atlas = noiseTexture(512, 512, 2);
    made.scene = denseScene(made.street.get(), made.atlas.get());
    director.runWithScene(made.scene.get());
    ReleasePool::current().drain();
    return made;
  }();
  return f;
}

void BM_EngineFrame(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.backend) {
    state.SkipWithError("no SDL window");
    return;
  }
  Director& director = Director::getInstance();
  director.setRenderer(&f.backend->getRenderer());
  for (auto _ : state) {
    director.render();
    f.backend->present();
  }
  state.counters["quads"] = f.backend->getRenderer().quadCount();
  state.counters["batches"] = f.backend->getRenderer().batchCount();
  director.setRenderer(nullptr);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same quads by hand: precomputed rectangles and flips, one copy each.
void BM_PlainSdlFrame(benchmark::State& state) {
  Fixture& f = fixture();
  if (!f.backend) {
    state.SkipWithError("no SDL window");
    return;
  }
  CapturingRenderer capture;
  Director& director = Director::getInstance();
  director.setRenderer(&capture);
  director.render();
  director.setRenderer(nullptr);
  SDL_Renderer* renderer = SDL_GetRenderer(f.backend->getWindow());
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 480, 320);
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect destination;
    SDL_RendererFlip flip;
    std::uint8_t alpha;
  };
  std::vector<Copy> copies;
  std::map<Texture*, SDL_Texture*> made;
  for (const auto& q : capture.quads) {
    SDL_Texture*& texture = made[q.texture];
    if (!texture) {
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, q.texture->getPixelsWide(),
                                  q.texture->getPixelsHigh());
      SDL_UpdateTexture(texture, nullptr, q.texture->getPixels().data(), q.texture->getPixelsWide() * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Unrotated quads: the corners give the rectangle on the y-down target.
    Vec2 a = q.transform.apply(q.destination.origin);
    Vec2 b = q.transform.apply(Vec2(q.destination.maxX(), q.destination.maxY()));
    SDL_FRect destination{std::fmin(a.x, b.x), 320 - std::fmax(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    copies.push_back(Copy{texture,
                          SDL_Rect{int(q.source.minX()), int(q.source.minY()), int(q.source.size.width),
                                   int(q.source.size.height)},
                          destination, q.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, q.color.a});
  }
  SDL_Rect window{0, 0, 960, 640};
  for (auto _ : state) {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 40, 40, 60, 255);
    SDL_RenderClear(renderer);
    for (const Copy& c : copies) {
      SDL_SetTextureAlphaMod(c.texture, c.alpha);
      SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.destination, 0, nullptr, c.flip);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, target, nullptr, &window);
    SDL_RenderPresent(renderer);
  }
  state.counters["quads"] = double(copies.size());
  for (auto& entry : made) SDL_DestroyTexture(entry.second);
  SDL_DestroyTexture(target);
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMicrosecond);

// Runs the windowed program (offscreen, muted) with `args`; returns its peak resident memory in KB.
long runProgram(const std::vector<std::string>& args) {
  pid_t child = fork();
  if (child == 0) {
    std::vector<std::string> all = {BRAWLVEX_BINARY, "--mute", "--data-dir", "/tmp/brawlvex-bench-data"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return usage.ru_maxrss;
}

// Process start to the first title frame on screen, and out again.
void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  for (auto _ : state)
    if (runProgram({"--frames", "1"}) < 0) state.SkipWithError("the program failed");
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Peak memory over a minute of the bot playing the first boss level (the busiest scene).
void BM_PeakMemoryOfAPlayedLevel(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) peak = runProgram({"--level", "4", "--autoplay", "--frames", "3600"});
  if (peak < 0) state.SkipWithError("the program failed");
  state.counters["peakMB"] = double(peak) / 1024;
}
// Once however many repetitions the others run: it measures memory, and plays a minute.
BENCHMARK(BM_PeakMemoryOfAPlayedLevel)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::runAndReport(argc, argv, [](const bench::Results& results) {
    const double engineFrame = results.seconds("BM_EngineFrame");
    const double plainFrame = results.seconds("BM_PlainSdlFrame");
    const double quads = results.counter("BM_EngineFrame", "quads");
    const double startUp = results.seconds("BM_StartUpToFirstTitleFrame/iterations:5/real_time");
    const double peakMB = results.counter("BM_PeakMemoryOfAPlayedLevel/iterations:1/repeats:1/real_time", "peakMB");
    return std::vector<bench::Row>{
        {bench::format("rendered frame, densest scene (%.0f quads)", quads), bench::duration(engineFrame),
         "direct SDL " + bench::duration(plainFrame), engineFrame / plainFrame, bench::Target::atMost(1.3)},
        {"windowed start-up to first title frame", bench::duration(startUp), "", NAN, {}},
        {"peak memory, windowed game playing level 4", bench::format("%.1f MB", peakMB), "128 MB", peakMB / 128,
         bench::Target::atMost(1)}};
  });
}
