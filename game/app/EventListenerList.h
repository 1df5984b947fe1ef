// The listener list shared by Model and View: owns one reference on each listener and delivers
// events in order, re-reading the length before each step so that a listener added during a
// dispatch is called in it and one that moves into a removed listener's place is skipped.
#pragma once

#include <vector>

class GameEvent;
class GameEventListener;

class EventListenerList {
 public:
  EventListenerList() = default;
  EventListenerList(const EventListenerList&) = delete;
  EventListenerList& operator=(const EventListenerList&) = delete;
  ~EventListenerList();

  const std::vector<GameEventListener*>& items() const { return listeners; }
  // Replaces the whole list (retains the new entries, releases the old ones).
  void assign(const std::vector<GameEventListener*>& items);
  void add(GameEventListener* listener);
  void remove(GameEventListener* listener);
  void fire(GameEvent* event);

 private:
  std::vector<GameEventListener*> listeners;  // each retained
};
