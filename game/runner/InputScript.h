// Input files in JSON Lines, one input per line:
//   {"frame":N,"touch":"began|moved|ended","id":K,"x":X,"y":Y}
//   {"frame":N,"key":"back"}
//   {"frame":N,"event":CODE,"float":F,"int":I}
// Blank lines are skipped. The inputs are kept in frame order (file order within a frame).
#pragma once

#include <string>
#include <vector>

#include "game/runner/ScriptedInput.h"

class InputScript {
 public:
  // False with `error` naming the line and the fault; nothing is kept from a bad file.
  bool parse(const std::string& text, std::string& error);
  bool load(const std::string& path, std::string& error);

  // The inputs due before frame `frame` that were not handed out yet (any frame up to it).
  std::vector<ScriptedInput> takeDue(long frame);
  bool empty() const { return inputs_.empty(); }
  size_t size() const { return inputs_.size(); }

  // The line that reads back as `input`.
  static std::string format(const ScriptedInput& input);

 private:
  std::vector<ScriptedInput> inputs_;
  size_t next_ = 0;
};
