/*
 * Feeds touches and the back key into the input singleton and compares what listeners heard, as
 * ordered text, with the expected calls. Listeners are attached to nodes, so the order of hearing
 * follows the drawing order and requires the node to be on stage. One-by-one listeners may claim a
 * touch and swallow it; all-at-once listeners get what remains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchAllAtOnce.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Input.h"

using namespace engine;

namespace {
// Collects calls from several listeners in one list, so their relative order can be compared too.
// An entry reads like "top began 0": listener, phase, touch id.
struct Heard {
  std::vector<std::string> calls;
  void add(const std::string& who, const char* phase, Touch* touch) {
    calls.push_back(who + " " + phase + " " + std::to_string(touch->getId()));
  }
};

// A one-by-one listener on `node` that claims touches when `claim` says so.
void listen(Node* node, const std::string& name, bool claim, bool swallow, Heard& heard) {
  // The callbacks keep a reference to the log, which must outlive any touch sent to this listener,
  // while the name and the claim flag are copied. The value returned from onTouchBegan decides
  // whether the later phases arrive.
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallow);
  listener->onTouchBegan = [&heard, name, claim](Touch* t, Event*) {
    heard.add(name, "began", t);
    return claim;
  };
  listener->onTouchMoved = [&heard, name](Touch* t, Event*) { heard.add(name, "moved", t); };
  listener->onTouchEnded = [&heard, name](Touch* t, Event*) { heard.add(name, "ended", t); };
  listener->onTouchCancelled = [&heard, name](Touch* t, Event*) { heard.add(name, "cancelled", t); };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

void listenAll(Node* node, Heard& heard) {
  auto* listener = EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [&heard](const std::vector<Touch*>& ts, Event*) {
    // Writes one entry per touch, so the result does not depend on how touches are grouped into a
    // batch.
    for (Touch* t : ts) heard.add("all", "began", t);
  };
  listener->onTouchesEnded = [&heard](const std::vector<Touch*>& ts, Event*) {
    for (Touch* t : ts) heard.add("all", "ended", t);
  };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

void tap(int id) {
  Input::getInstance().touchBegan(id, Vec2(1, 1));
  Input::getInstance().touchMoved(id, Vec2(2, 2));
  Input::getInstance().touchEnded(id, Vec2(2, 2));
}
}  // namespace

using InputTest = EngineTest;

TEST_F(InputTest, TopNodeHearsFirstAndASwallowingClaimStopsTheTouch) {
  struct Case {
    bool claim, swallow;
    std::vector<std::string> expected;
  };
  // A swallowing claim keeps the touch from the bottom node. A claim without swallowing lets both
  // hear all phases. A refused touch goes on to the bottom node even with swallowing set, and the
  // top node hears nothing after "began".
  const Case cases[] = {
      {true, true, {"top began 0", "top moved 0", "top ended 0"}},
      {true, false,
       {"top began 0", "bottom began 0", "top moved 0", "bottom moved 0", "top ended 0", "bottom ended 0"}},
      {false, true, {"top began 0", "bottom began 0", "bottom moved 0", "bottom ended 0"}},
  };
  for (const Case& c : cases) {
    // Resets the director and starts a new empty scene, so listeners of the previous case no
    // longer hear touches.
    SetUp();
    Heard heard;
    Node* bottom = Node::create();
    Node* top = Node::create();
    scene->addChild(top, 2);  // added first, but drawn over
    scene->addChild(bottom, 1);
    listen(top, "top", c.claim, c.swallow, heard);
    listen(bottom, "bottom", true, false, heard);
    tap(0);
    EXPECT_EQ(heard.calls, c.expected) << c.claim << c.swallow;
  }
}

TEST_F(InputTest, AllAtOnceHearsWhatOneByOneDidNotSwallow) {
  Heard heard;
  Node* button = Node::create();
  Node* field = Node::create();
  scene->addChild(field, 0);
  scene->addChild(button, 1);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Claims touch 0 and refuses touch 1, so just touch 0 is swallowed and the field hears only
  // touch 1.
  listener->onTouchBegan = [](Touch* t, Event*) { return t->getId() == 0; };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, button);
  listenAll(field, heard);

  Input::getInstance().touchBegan(0, Vec2(1, 1));
  Input::getInstance().touchBegan(1, Vec2(3, 3));
  Input::getInstance().touchEnded(1, Vec2(3, 3));
  Input::getInstance().touchEnded(0, Vec2(1, 1));
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"all began 1", "all ended 1"}));
}

TEST_F(InputTest, ListenersOfNodesOffStageHearNothing) {
  Heard heard;
  Node* node = Node::create();
  // The node is not in the scene yet, so touch 0 goes unheard. No frame runs before it is added,
  // which matters because a frame's end would destroy the unowned node.
  listen(node, "off", true, true, heard);
  tap(0);
  scene->addChild(node);
  tap(1);
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"off began 1", "off moved 1", "off ended 1"}));
}

TEST_F(InputTest, BackKeyArrivesAsAReleaseOfCodeEight) {
  std::vector<std::pair<int, bool>> keys;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](KeyCode code, Event*) { keys.emplace_back(int(code), true); };
  listener->onKeyReleased = [&](KeyCode code, Event*) { keys.emplace_back(int(code), false); };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
  Input::getInstance().backKey();
  // Both callbacks write to the list, so a single entry with false also proves that no press was
  // sent.
  EXPECT_EQ(keys, (std::vector<std::pair<int, bool>>{{8, false}}));
}
