/*
 * Routes touches and key events to registered listeners, and builds the create functions of the
 * three listener kinds. Each dispatch takes an ordered snapshot from listenersInOrder, holds
 * references to it, and asks isLive again just before calling each listener, so callbacks may add
 * or remove listeners while it runs. Touches go through the one-by-one listeners first, and the
 * ones not swallowed there go on to the all-at-once listeners. A claim made when a touch begins
 * ties its later phases to that listener until the touch ends or is cancelled.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchAllAtOnce.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Appends the nodes of the tree in drawing order (children below zero, the node, the rest).
void collectDrawingOrder(Node* node, std::vector<Node*>& out) {
  const auto& children = node->getChildren();
  std::size_t i = 0;
  // Relies on the children being sorted by local z-order: this loop stops at the first child not
  // below zero, and the rest follow the node.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawingOrder(children[i], out);
  out.push_back(node);
  for (; i < children.size(); ++i) collectDrawingOrder(children[i], out);
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* l = new EventListenerTouchOneByOne();
  l->autorelease();
  return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  auto* l = new EventListenerTouchAllAtOnce();
  l->autorelease();
  return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* l = new EventListenerKeyboard();
  l->autorelease();
  return l;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  // A listener has one registration at a time; adding it again is ignored, so changing its node or
  // priority means removing it first.
  if (!listener || !node || listener->registered_) return;
  listener->registered_ = true;
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  registrations_.push_back(Registration{Ptr<EventListener>(listener), nextOrder_++});
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || priority == 0 || listener->registered_) return;
  listener->registered_ = true;
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  registrations_.push_back(Registration{Ptr<EventListener>(listener), nextOrder_++});
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener) return;
  // Holds the listener until both erasures are done, since they may drop the last other references
  // to it.
  Ptr<EventListener> keep(listener);
  // Lets a dispatch already under way skip this listener at its isLive check.
  listener->registered_ = false;
  claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.listener == listener; }),
                claims_.end());
  registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                      [&](const Registration& r) { return r.listener == listener; }),
                       registrations_.end());
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
  // Gathered before removal because removeEventListener erases from registrations_, which would
  // upset a loop over it.
  std::vector<Ptr<EventListener>> doomed;
  for (const auto& r : registrations_)
    if (r.listener->node_ == node) doomed.push_back(r.listener);
  for (auto& l : doomed) removeEventListener(l.get());
}

void EventDispatcher::removeAllEventListeners() {
  // The flag has to be reset, or the add methods would refuse these listeners later.
  for (auto& r : registrations_) r.listener->registered_ = false;
  claims_.clear();
  registrations_.clear();
}

bool EventDispatcher::isLive(const EventListener* listener) {
  if (!listener->registered_ || !listener->enabled_) return false;
  if (!listener->node_) return true;
  // Bound listeners hear nothing while their node is off stage or paused.
  return listener->node_->isRunning() && !Director::getInstance().getScheduler().isTargetPaused(listener->node_);
}

// Splits by the sign of the priority, sorts the two fixed bands by value and then by registration
// order, and places the scene-graph listeners between them. Priorities 5, -1, 0, -3 come out as
// -3, -1, 0, 5.
std::vector<EventListener*> EventDispatcher::listenersInOrder(EventListener::Kind kind) const {
  std::vector<const Registration*> negative, graph, positive;
  for (const auto& r : registrations_) {
    if (r.listener->getKind() != kind) continue;
    int p = r.listener->fixedPriority_;
    (p < 0 ? negative : p > 0 ? positive : graph).push_back(&r);
  }
  auto byPriority = [](const Registration* a, const Registration* b) {
    return a->listener->fixedPriority_ != b->listener->fixedPriority_
               ? a->listener->fixedPriority_ < b->listener->fixedPriority_
               : a->order < b->order;
  };
  std::stable_sort(negative.begin(), negative.end(), byPriority);
  std::stable_sort(positive.begin(), positive.end(), byPriority);

  std::vector<EventListener*> out;
  for (auto* r : negative) out.push_back(r->listener.get());
  if (!graph.empty()) {
    std::vector<Node*> order;
    // With no running scene the order stays empty and the scene-graph listeners are left out, as
    // are those whose node is outside the scene's tree.
    if (Scene* scene = Director::getInstance().getRunningScene()) collectDrawingOrder(scene, order);
    // Topmost node first; listeners of one node in the order they were added.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      for (auto* r : graph)
        if (r->listener->node_ == *it) out.push_back(r->listener.get());
  }
  for (auto* r : positive) out.push_back(r->listener.get());
  return out;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
  if (!enabled_ || touches.empty()) return;
  // Callbacks may release touches; these references keep the pointers valid for both passes.
  std::vector<Ptr<Touch>> keep(touches.begin(), touches.end());
  std::vector<Touch*> unswallowed;
  dispatchOneByOne(phase, touches, unswallowed);
  dispatchAllAtOnce(phase, unswallowed);
}

void EventDispatcher::dispatchOneByOne(TouchPhase phase, const std::vector<Touch*>& touches,
                                       std::vector<Touch*>& unswallowed) {
  std::vector<EventListener*> order = listenersInOrder(EventListener::Kind::TouchOneByOne);
  std::vector<Ptr<EventListener>> keep(order.begin(), order.end());
  for (Touch* touch : touches) {
    bool swallowed = false;
    if (phase == TouchPhase::Began) {
      // A fresh event for each touch, so stopping one does not stop the next.
      Event event(Event::Type::Touch);
      for (EventListener* base : order) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isLive(l) || !l->onTouchBegan) continue;
        if (l->onTouchBegan(touch, &event)) {
          // A callback may remove its own listener; claiming after that would leave a claim that
          // removeEventListener has no more chance to sweep.
          if (l->isRegistered()) claims_.push_back(Claim{Ptr<Touch>(touch), Ptr<EventListener>(l)});
          if (l->isSwallowTouches()) {
            swallowed = true;
            break;
          }
        }
        // Stopping ends the one-by-one pass for this touch but does not swallow it: it still
        // reaches the all-at-once listeners.
        if (event.isStopped()) break;
      }
    } else {
      // Only the listeners that claimed this touch, in dispatch order.
      Event event(Event::Type::Touch);
      // Copied out, because a callback that removes a listener erases from claims_.
      std::vector<Ptr<EventListener>> claimers;
      for (const auto& c : claims_)
        if (c.touch == touch) claimers.push_back(c.listener);
      std::vector<EventListener*> ordered;
      for (EventListener* l : order)
        for (auto& c : claimers)
          if (c == l) ordered.push_back(l);
      for (EventListener* base : ordered) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        bool live = isLive(l);
        if (live) {
          if (phase == TouchPhase::Moved && l->onTouchMoved) l->onTouchMoved(touch, &event);
          if (phase == TouchPhase::Ended && l->onTouchEnded) l->onTouchEnded(touch, &event);
          if (phase == TouchPhase::Cancelled && l->onTouchCancelled) l->onTouchCancelled(touch, &event);
        }
        // Counted even when the listener is not live, so pausing its node in mid-touch does not
        // hand the rest of the touch to the all-at-once listeners.
        if (l->isSwallowTouches()) swallowed = true;
        if (event.isStopped()) break;
      }
      // The touch is over; its claims go, also those of listeners skipped above, so none carries
      // over if the same touch object begins again.
      if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touch == touch; }),
                      claims_.end());
    }
    if (!swallowed) unswallowed.push_back(touch);
  }
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  std::vector<EventListener*> order = listenersInOrder(EventListener::Kind::TouchAllAtOnce);
  std::vector<Ptr<EventListener>> keep(order.begin(), order.end());
  // One event for the whole batch: stopping it hides all these touches from the later listeners.
  Event event(Event::Type::Touch);
  for (EventListener* base : order) {
    auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
    if (!isLive(l)) continue;
    switch (phase) {
      case TouchPhase::Began: if (l->onTouchesBegan) l->onTouchesBegan(touches, &event); break;
      case TouchPhase::Moved: if (l->onTouchesMoved) l->onTouchesMoved(touches, &event); break;
      case TouchPhase::Ended: if (l->onTouchesEnded) l->onTouchesEnded(touches, &event); break;
      case TouchPhase::Cancelled: if (l->onTouchesCancelled) l->onTouchesCancelled(touches, &event); break;
    }
    if (event.isStopped()) break;
  }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
  if (!enabled_) return;
  std::vector<EventListener*> order = listenersInOrder(EventListener::Kind::Keyboard);
  std::vector<Ptr<EventListener>> keep(order.begin(), order.end());
  Event event(Event::Type::Keyboard);
  for (EventListener* base : order) {
    // The cast holds because listenersInOrder was asked for keyboard listeners only.
    auto* l = static_cast<EventListenerKeyboard*>(base);
    if (!isLive(l)) continue;
    if (pressed && l->onKeyPressed) l->onKeyPressed(code, &event);
    if (!pressed && l->onKeyReleased) l->onKeyReleased(code, &event);
    if (event.isStopped()) break;
  }
}

}  // namespace engine
