// The overlap test of two bodies against the bare Box2D narrow phase it wraps: pairs that touch,
// pairs near each other and pairs far apart (the common case in a level frame). Each closing row
// gives the time per pair and its multiple of the direct calls (target: at most 1.2).
#include <benchmark/benchmark.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "BenchTable.h"
#include "engine/Ptr.h"
#include "game/model/Utils.h"
#include "game/objects/RectBody.h"

namespace {

struct Pair {
  engine::Ptr<RectBody> a;
  engine::Ptr<RectBody> b;
};

// 80 x 20 character bodies: b at dx along the street from a, optionally turned.
std::vector<Pair> pairs(float dx, float rotation) {
  std::vector<Pair> out;
  for (int i = 0; i < 64; ++i) {
    Pair p{new RectBody(40, 10), new RectBody(40, 10)};
    p.a->release();  // the pair's handles keep them
    p.b->release();
    p.a->setScale(2);
    p.b->setScale(2);
    p.a->setPosition(engine::Vec2(100.0f + i, 100));
    p.b->setPosition(engine::Vec2(100.0f + i + dx, 104));
    p.b->setRotation(rotation);
    out.push_back(p);
  }
  return out;
}

void benchInteract(benchmark::State& state, float dx, float rotation) {
  const std::vector<Pair> list = pairs(dx, rotation);
  for (auto _ : state) {
    for (const Pair& p : list) benchmark::DoNotOptimize(Utils::b2Interact(p.a.get(), p.b.get()));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(list.size()));
}

// The same question put to Box2D directly: shapes, transforms and a manifold on the stack.
void benchRawBox2D(benchmark::State& state, float dx, float rotation) {
  const std::vector<Pair> list = pairs(dx, rotation);
  for (auto _ : state) {
    for (const Pair& p : list) {
      b2PolygonShape sa;
      b2PolygonShape sb;
      sa.SetAsBox(p.a->getWidth() / 2, p.a->getHeight() / 2);
      sb.SetAsBox(p.b->getWidth() / 2, p.b->getHeight() / 2);
      const b2Transform xa(b2Vec2(p.a->getPosition().x, p.a->getPosition().y),
                           b2Rot(static_cast<float>(p.a->getRotation() * 3.14 / 180)));
      const b2Transform xb(b2Vec2(p.b->getPosition().x, p.b->getPosition().y),
                           b2Rot(static_cast<float>(p.b->getRotation() * 3.14 / 180)));
      b2Manifold manifold;
      b2CollidePolygons(&manifold, &sa, xa, &sb, xb);
      benchmark::DoNotOptimize(manifold.pointCount);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(list.size()));
}

}  // namespace

BENCHMARK_CAPTURE(benchInteract, touching, 60.0f, 0.0f);
BENCHMARK_CAPTURE(benchRawBox2D, touching, 60.0f, 0.0f);
BENCHMARK_CAPTURE(benchInteract, turned, 60.0f, 30.0f);
BENCHMARK_CAPTURE(benchRawBox2D, turned, 60.0f, 30.0f);
BENCHMARK_CAPTURE(benchInteract, far_apart, 400.0f, 0.0f);
BENCHMARK_CAPTURE(benchRawBox2D, far_apart, 400.0f, 0.0f);

// Time per pair against the same question put to Box2D directly.
int main(int argc, char** argv) {
  return bench::runAndReport(argc, argv, [](const bench::Results& results) {
    std::vector<bench::Row> rows;
    for (const char* pair : {"touching", "turned", "far_apart"}) {
      const double ours = results.seconds(std::string("benchInteract/") + pair) / 64;
      const double box2d = results.seconds(std::string("benchRawBox2D/") + pair) / 64;
      rows.push_back({std::string("overlap test, ") + pair + " (per pair)", bench::duration(ours),
                      "direct Box2D " + bench::duration(box2d), ours / box2d, bench::Target::atMost(1.2)});
    }
    return rows;
  });
}
