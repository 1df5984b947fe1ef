/*
 * Keeps two records of each non-null event: a list of codes that takeFrameCodes empties, and
 * totals per code that keep growing.
 */
#include "game/runner/EventTap.h"

#include "game/app/GameEvent.h"

void EventTap::processEvent(GameEvent* event) {
  if (!event) return;
  frameCodes_.push_back(event->getEventCode());
  ++counts_[event->getEventCode()];
}

std::vector<int> EventTap::takeFrameCodes() {
  std::vector<int> codes;
  codes.swap(frameCodes_);
  return codes;
}

int EventTap::count(int code) const {
  auto it = counts_.find(code);
  return it == counts_.end() ? 0 : it->second;
}
