// The per-frame trace record: what the game looks like after a frame, as one JSON object whose
// members come in a fixed order, so identical runs give identical bytes.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Level;

class FrameTrace {
 public:
  struct Calls {
    std::vector<int> events;
    std::vector<std::string> shell;
    std::vector<std::string> sound;
  };

  FrameTrace() = delete;

  // The record of frame `frame` from the running scene, the game model and its level.
  static nlohmann::ordered_json record(long frame, const Calls& calls);
  // "title", "chapter", "game", "gallery", or "" before the first scene.
  static std::string sceneName();
  // The running level, or nullptr.
  static Level* currentLevel();
};
