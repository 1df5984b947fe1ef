/*
 * Serialises the summary as compact single-line text; ordered_json keeps the keys in the order
 * they are assigned here.
 */
#include "game/runner/RunSummary.h"

#include <nlohmann/json.hpp>

std::string RunSummary::toJson() const {
  nlohmann::ordered_json j;
  j["frames"] = frames;
  j["scene"] = scene;
  j["state"] = state;
  j["level"] = level;
  j["score"] = score;
  j["levelsWon"] = levelsWon;
  j["deaths"] = deaths;
  j["completed"] = completed;
  return j.dump();
}
