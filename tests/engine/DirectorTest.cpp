/*
 * Checks the director's frame loop, its scene fades and its mapping from frame pixels to design
 * units. The order within a frame is observed through a shared log, to which a touch listener, a
 * scheduled callback, an action, a renderer and a node's destructor each add a word. The renderers
 * live on the test's stack, so a test that sets one takes it off the director before returning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/CallFunc.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Input.h"
#include "engine/LayerColor.h"
#include "engine/NullRenderer.h"

using namespace engine;

namespace {
// Shared at file scope because the renderer and the node's destructor write to it without being
// handed a log; the test clears it before use.
std::vector<std::string> g_log;

class LoggingRenderer : public NullRenderer {
 public:
  void beginFrame(Size size, Color4B clear) override {
    NullRenderer::beginFrame(size, clear);
    g_log.push_back("render");
  }
};

class Mortal : public Node {
 public:
  // The autoreleased node gets no other owner, so draining the pool deletes it and its destructor
  // marks that moment in the log.
  static Mortal* create() {
    auto* node = new Mortal();
    node->autorelease();
    return node;
  }
  ~Mortal() override { g_log.push_back("drain"); }
};

void listenForTouches(Node* node, std::vector<std::string>* log) {
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [log](Touch*, Event*) {
    log->push_back("input");
    return true;
  };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}
}  // namespace

using DirectorTest = EngineTest;

TEST_F(DirectorTest, FrameRunsInputSchedulerActionsRenderThenDrainsThePool) {
  LoggingRenderer renderer;
  Director::getInstance().setRenderer(&renderer);
  g_log.clear();
  listenForTouches(scene, &g_log);
  scene->schedule(
      [](float) {
        g_log.push_back("scheduler");
        Mortal::create();
      },
      "step");
  scene->runAction(CallFunc::create([] { g_log.push_back("actions"); }));

  // The touch reaches listeners at once, not on the next frame, so "input" is logged before the
  // frame starts.
  Input::getInstance().touchBegan(0, Vec2(10, 10));
  frames(1);
  Director::getInstance().setRenderer(nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"input", "scheduler", "actions", "render", "drain"}));
}

TEST_F(DirectorTest, ARendererThatCountsNothingIsNotGivenTheSceneButTheFrameStillRuns) {
  NullRenderer renderer;
  Director::getInstance().setRenderer(&renderer);
  scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
  int ticks = 0;
  scene->schedule([&](float) { ++ticks; }, "tick");
  frames(1);
  // The one colour layer counts as one polygon; with counting off the total is 0, though the
  // scheduler still ticks, giving 2 ticks over the two frames.
  EXPECT_EQ(renderer.polygonCount(), 1);

  renderer.setCounting(false);
  frames(1);
  Director::getInstance().setRenderer(nullptr);
  EXPECT_EQ(renderer.polygonCount(), 0);
  EXPECT_EQ(ticks, 2);
}

TEST_F(DirectorTest, ReplaceSceneFadesForOneSecondWithoutInput) {
  Director& director = Director::getInstance();
  Ptr<Scene> old(scene);  // the director lets go of it when the fade ends
  Scene* next = Scene::create();
  std::vector<std::string> touches;
  listenForTouches(next, &touches);
  director.replaceScene(next, 1.0f);

  EXPECT_EQ(director.getRunningScene(), next);
  EXPECT_TRUE(next->isRunning());
  EXPECT_TRUE(scene->isRunning());
  Input::getInstance().touchBegan(1, Vec2(5, 5));
  Input::getInstance().touchEnded(1, Vec2(5, 5));
  // At 1/60 s a frame, 59 frames stop just short of the one-second fade and the 60th completes it.
  // Both scenes run until then.
  frames(59);
  EXPECT_TRUE(director.isInTransition());
  EXPECT_TRUE(scene->isRunning());
  frames(1);
  EXPECT_FALSE(director.isInTransition());
  EXPECT_FALSE(old->isRunning());
  // Only the handle above still holds the old scene, so the director has dropped its reference.
  EXPECT_EQ(old->getReferenceCount(), 1u);
  // The touch made during the fade never reached the new scene, although that scene was already
  // running.
  EXPECT_TRUE(touches.empty());

  Input::getInstance().touchBegan(2, Vec2(5, 5));
  EXPECT_EQ(touches.size(), 1u);
}

TEST_F(DirectorTest, FixedHeightVisibleSizeFollowsTheFrameAspect) {
  struct Case {
    Size frame;
    Size visible;
  };
  // The height stays 320 and the width follows the aspect. For 1024×768 the scale is 768 / 320 =
  // 2.4, so the width is 1024 / 2.4 = 426.6667.
  const Case cases[] = {{{960, 640}, {480, 320}}, {{1136, 640}, {568, 320}}, {{480, 320}, {480, 320}},
                        {{704, 320}, {704, 320}}, {{1024, 768}, {426.6667f, 320}}};
  Director& director = Director::getInstance();
  director.setDesignResolutionSize(480, 320, Director::ResolutionPolicy::FIXED_HEIGHT);
  for (const Case& c : cases) {
    director.setFrameSize(c.frame);
    EXPECT_NEAR(director.getVisibleSize().width, c.visible.width, 1e-3) << c.frame.width;
    EXPECT_FLOAT_EQ(director.getVisibleSize().height, c.visible.height);
  }
  director.setFrameSize(Size(960, 640));
  // Frame y grows downwards and design y upwards. At scale 2 the top right corner (960, 0) becomes
  // x = 960 / 2 = 480 and y = 320 - 0 = 320.
  Vec2 design = director.convertFrameToDesign(Vec2(960, 0));
  EXPECT_FLOAT_EQ(design.x, 480);
  EXPECT_FLOAT_EQ(design.y, 320);
}
