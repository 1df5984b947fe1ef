// The event bus: registration, ownership and the re-entrant dispatch order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "game/app/Controller.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/GameEventListener.h"
#include "game/app/GameHandler.h"
#include "game/app/Model.h"
#include "game/app/View.h"
#include "game/visuals/Face.h"
#include "game/objects/Obj.h"

namespace {

// Drains the pool after each test, so autoreleased objects of one test are not still alive when
// the next one counts references or live objects.
class PoolTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::ReleasePool::current().drain(); }
};

// Records the codes it receives; can run an extra action on the first call.
class Recorder : public engine::Ref {
 public:
  // A new recorder belongs to the pool from the start. It outlives a drain only if a handle or a
  // listener holds it by then.
  Recorder() { autorelease(); }
  void onEvent(GameEvent* event) {
    codes.push_back(event->getEventCode());
    if (action) {
      // The action is taken out before it runs, so it runs once even if it fires another event
      // that comes back to this recorder.
      auto run = action;
      action = nullptr;
      run();
    }
  }
  std::vector<int> codes;
  std::function<void()> action;
};

// The listener takes its own reference to the recorder, so a test may leave the recorder to its
// listener once that is registered.
GameEventListener* listenerFor(Recorder* recorder) {
  GameEventListener* listener = new GameEventListener();
  listener->setHandlerObject(recorder);
  listener->setHandlerFunction(gameEventHandler(&Recorder::onEvent));
  return listener;
}

GameEvent* eventWithCode(int code) {
  GameEvent* event = new GameEvent();
  event->setEventCode(code);
  return event;
}

// Records the codes it is sent and counts setController calls, still passing each call on to the
// base class so that getController answers as usual.
class CountingHandler : public GameHandler {
 public:
  void setController(Controller* c) override {
    ++setControllerCalls;
    GameHandler::setController(c);
  }
  void processEvent(GameEvent* event) override { codes.push_back(event->getEventCode()); }
  int setControllerCalls = 0;
  std::vector<int> codes;
};

TEST_F(PoolTest, FreshDataEventHasDefaults) {
  DataEvent* event = new DataEvent();
  EXPECT_EQ(event->getArgumentInt(), -1);
  EXPECT_EQ(event->getArgumentFloat(), -1.0f);
  EXPECT_EQ(event->getArgumentFloat2(), -1.0f);
  EXPECT_EQ(event->getArgumentPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(event->getArgumentReference(), nullptr);
  EXPECT_EQ(event->getArgumentObject(), nullptr);
  EXPECT_FALSE(event->isArgumentBool());
}

// Neither an event fired without listeners nor one that was never fired needs a release by its
// creator: both go with the drain. The count is taken before the model is made, hence the one
// extra object at the end.
TEST_F(PoolTest, NewEventsAreReleasedAfterTheFrame) {
  const std::size_t before = engine::Ref::liveCount();
  Model* model = new Model();
  engine::Ptr<Model> keep(model);
  model->fireEvent(eventWithCode(EVENT_HIT));  // nobody listens
  new DataEvent();
  engine::ReleasePool::current().drain();
  EXPECT_EQ(engine::Ref::liveCount(), before + 1);  // only the kept model
}

TEST_F(PoolTest, ListenerRegistrationIsUniqueAndOwned) {
  Recorder* recorder = new Recorder();
  engine::Ptr<Recorder> keepRecorder(recorder);
  View view;
  GameEventListener* listener = listenerFor(recorder);
  view.addEventListener(listener);
  // The second registration must add neither a list entry nor a reference; the count of 1 after
  // the drain would show a leftover one.
  view.addEventListener(listener);
  ASSERT_EQ(view.getEventListeners().size(), 1u);
  engine::ReleasePool::current().drain();
  EXPECT_EQ(listener->getReferenceCount(), 1u);  // the list's reference only

  view.fireEvent(eventWithCode(EVENT_PAUSE));
  EXPECT_EQ(recorder->codes, std::vector<int>{EVENT_PAUSE});

  GameEventListener* stranger = listenerFor(recorder);
  view.removeEventListener(stranger);  // not registered: nothing
  EXPECT_EQ(view.getEventListeners().size(), 1u);

  // Three references at this point: keepRecorder, the registered listener and the stranger, since
  // the recorder's pool reference went with the drain above. Removing the listener drops one at
  // once; the stranger's goes only when the next drain destroys it, which leaves 1.
  const unsigned recorderRefs = recorder->getReferenceCount();
  view.removeEventListener(listener);  // destroys it, dropping its hold on the recorder
  EXPECT_TRUE(view.getEventListeners().empty());
  engine::ReleasePool::current().drain();
  EXPECT_EQ(recorder->getReferenceCount(), recorderRefs - 2);  // both listeners gone
}

TEST_F(PoolTest, SetHandlerObjectTwiceKeepsOneReference) {
  Recorder* recorder = new Recorder();
  engine::Ptr<Recorder> keep(recorder);
  engine::Ptr<GameEventListener> listener(listenerFor(recorder));
  const unsigned refs = recorder->getReferenceCount();
  // Setting the same object again must leave the count as it was, and setting nullptr gives back
  // exactly the one reference the listener took.
  listener->setHandlerObject(recorder);
  EXPECT_EQ(recorder->getReferenceCount(), refs);
  listener->setHandlerObject(nullptr);
  EXPECT_EQ(recorder->getReferenceCount(), refs - 1);
}

// Dispatch follows the list as it stands, not a copy taken at the start: a listener appended by a
// running handler is reached in the same pass. No drain happens before the checks, so the pool
// keeps both recorders alive without handles.
TEST_F(PoolTest, ListenerAddedDuringDispatchGetsTheSameEvent) {
  Model* model = new Model();
  engine::Ptr<Model> keep(model);
  Recorder* first = new Recorder();
  Recorder* second = new Recorder();
  model->addEventListener(listenerFor(first));
  first->action = [&] { model->addEventListener(listenerFor(second)); };
  model->fireEvent(eventWithCode(EVENT_HIT));
  EXPECT_EQ(first->codes, std::vector<int>{EVENT_HIT});
  EXPECT_EQ(second->codes, std::vector<int>{EVENT_HIT});
}

// The first listener stands at place 0 and the second at 1. When the first removes itself, the
// second moves to 0 while the dispatch goes on to place 1 and finds the end. The second misses
// that event only. Two different codes are fired so that its record shows which one arrived.
TEST_F(PoolTest, SelfRemovingListenerSkipsTheOneMovingIntoItsPlace) {
  Model* model = new Model();
  engine::Ptr<Model> keep(model);
  Recorder* first = new Recorder();
  Recorder* second = new Recorder();
  engine::Ptr<Recorder> keepFirst(first);  // its listener, the only other owner, goes away
  GameEventListener* firstListener = listenerFor(first);
  model->addEventListener(firstListener);
  model->addEventListener(listenerFor(second));
  engine::ReleasePool::current().drain();  // the lists hold the only references now
  first->action = [&] { model->removeEventListener(firstListener); };
  model->fireEvent(eventWithCode(EVENT_LEVEL_WON));
  EXPECT_EQ(first->codes.size(), 1u);
  EXPECT_TRUE(second->codes.empty());
  model->fireEvent(eventWithCode(EVENT_HIT));
  EXPECT_EQ(second->codes, std::vector<int>{EVENT_HIT});
}

TEST_F(PoolTest, ControllerAddsHandlersOnceAndDispatchesInOrder) {
  Controller* controller = new Controller();
  engine::Ptr<Controller> keep(controller);
  auto* a = new CountingHandler();
  auto* b = new CountingHandler();
  // The repeated add must not list the handler twice or call setController again; otherwise it
  // would receive every event twice.
  controller->addHandler(a);
  controller->addHandler(a);
  controller->addHandler(b);
  EXPECT_EQ(a->setControllerCalls, 1);
  EXPECT_EQ(a->getController(), controller);
  ASSERT_EQ(controller->getHandlerList().size(), 2u);

  // start() and stop() reach the handlers as ordinary events, so each handler's record shows both
  // codes in the order of the calls.
  controller->start();
  controller->stop();
  EXPECT_EQ(a->codes, (std::vector<int>{EVENT_START, EVENT_STOP}));
  EXPECT_EQ(b->codes, a->codes);

  controller->removeHandler(new CountingHandler());  // not registered
  EXPECT_EQ(controller->getHandlerList().size(), 2u);
  controller->removeHandler(a);
  EXPECT_EQ(controller->getHandlerList().size(), 1u);
}

// Ownership runs in a chain: the view holds its listener, the listener the controller, and the
// controller the handler. The inner block drops the local controller pointer, and the drain in it
// removes the pool's references, so the event fired afterwards arrives only if the chain holds.
TEST_F(PoolTest, ListenConnectsAViewThatKeepsTheControllerAlive) {
  auto* handler = new CountingHandler();
  engine::Ptr<CountingHandler> keepHandler(handler);
  {
    View view;
    {
      Controller* controller = new Controller();
      controller->addHandler(handler);
      controller->listen(&view);
      engine::ReleasePool::current().drain();  // the view's listener is the controller's only owner
    }
    view.fireEvent(eventWithCode(EVENT_OPEN_CHAPTERS));
    EXPECT_EQ(handler->codes, std::vector<int>{EVENT_OPEN_CHAPTERS});
    // One reference is keepHandler's, the other the controller's.
    EXPECT_EQ(handler->getReferenceCount(), 2u);
  }
  // The view's destruction released the listener, the controller and its hold on the handler.
  EXPECT_EQ(handler->getReferenceCount(), 1u);
}

TEST_F(PoolTest, DataEventReleasesItsObjectArgument) {
  engine::Ptr<Obj> object(new Obj());
  // Unlike the recorders, a new Obj is not in the pool: it starts with its creator's reference and
  // the handle adds a second, so one must be released by hand.
  object->release();  // the handle is the only owner now
  {
    DataEvent* event = DataEvent::create();
    event->setArgumentObject(object.get());
    // setArgumentObject takes no reference itself, yet the event releases the object when
    // destroyed. Without this retain, the drain below would use up the handle's reference.
    object->retain();  // the creator's reference, which the event's destruction balances
    EXPECT_EQ(object->getReferenceCount(), 2u);
  }
  engine::ReleasePool::current().drain();
  EXPECT_EQ(object->getReferenceCount(), 1u);
}

}  // namespace
