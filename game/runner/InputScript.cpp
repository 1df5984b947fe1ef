/*
 * Reads and writes input files and hands their inputs out frame by frame. Each line is parsed as
 * JSON and checked by readLine, which answers with a fault text, and parse() puts the line number
 * in front of it. The accepted inputs are sorted by frame, and a cursor then moves through them as
 * takeDue() is called with rising frames. The format function writes the same members that
 * readLine reads, so recorded files can be loaded again.
 */
#include "game/runner/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using nlohmann::json;

const char* phaseName(ScriptedInput::Phase phase) {
  switch (phase) {
    case ScriptedInput::Phase::Began: return "began";
    case ScriptedInput::Phase::Moved: return "moved";
    case ScriptedInput::Phase::Ended: return "ended";
  }
  return "ended";
}

// False for a number written with a fraction, so 3.0 is refused where 3 is accepted.
bool isInteger(const json& value) { return value.is_number_integer(); }

// One line into `input`; "" on success, else what is wrong.
std::string readLine(const json& line, ScriptedInput& input) {
  if (!line.is_object()) return "not a JSON object";
  // The order of the tests matters: the member must exist before it is looked up in a const
  // object, and be an integer before it is converted.
  if (!line.contains("frame") || !isInteger(line["frame"]) || line["frame"].get<long long>() < 0)
    return "needs \"frame\", a whole number of at least 0";
  input.frame = static_cast<long>(line["frame"].get<long long>());
  // A line with both "touch" and "key" counts 2 and one with neither counts 0; both are refused,
  // so the branches below never have to choose.
  const int kinds = int(line.contains("touch")) + int(line.contains("key")) + int(line.contains("event"));
  if (kinds != 1) return "needs exactly one of \"touch\", \"key\" or \"event\"";
  if (line.contains("touch")) {
    input.kind = ScriptedInput::Kind::Touch;
    const json& phase = line["touch"];
    // A value that is not a string just compares unequal, and so ends in the error below.
    if (phase == "began") input.phase = ScriptedInput::Phase::Began;
    else if (phase == "moved") input.phase = ScriptedInput::Phase::Moved;
    else if (phase == "ended") input.phase = ScriptedInput::Phase::Ended;
    else return "\"touch\" must be \"began\", \"moved\" or \"ended\"";
    if (!line.contains("x") || !line["x"].is_number() || !line.contains("y") || !line["y"].is_number())
      return "a touch needs numbers \"x\" and \"y\"";
    if (line.contains("id") && !isInteger(line["id"])) return "\"id\" must be a whole number";
    input.id = line.contains("id") ? line["id"].get<int>() : 0;
    input.x = line["x"].get<float>();
    input.y = line["y"].get<float>();
  } else if (line.contains("key")) {
    input.kind = ScriptedInput::Kind::Key;
    if (line["key"] != "back") return "the only key is \"back\"";
    input.key = "back";
  } else {
    input.kind = ScriptedInput::Kind::Event;
    if (!isInteger(line["event"])) return "\"event\" must be a whole number";
    input.code = line["event"].get<int>();
    // Both arguments are optional; a missing one keeps the default that ScriptedInput gives it.
    if (line.contains("float")) {
      if (!line["float"].is_number()) return "\"float\" must be a number";
      input.argumentFloat = line["float"].get<float>();
    }
    if (line.contains("int")) {
      if (!isInteger(line["int"])) return "\"int\" must be a whole number";
      input.argumentInt = line["int"].get<int>();
    }
  }
  return "";
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
  // Inputs gather in a local list and replace the member only after the last line passed, so a
  // fault leaves the script loaded before as it was.
  std::vector<ScriptedInput> inputs;
  std::istringstream lines(text);
  std::string line;
  // Blank lines are counted too, so the number in an error matches the line an editor shows.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // With exceptions turned off, bad JSON comes back as a discarded value, which becomes an
    // ordinary error text.
    const json value = json::parse(line, nullptr, false);
    ScriptedInput input;
    const std::string fault = value.is_discarded() ? "not JSON" : readLine(value, input);
    if (!fault.empty()) {
      error = "line " + std::to_string(number) + ": " + fault;
      return false;
    }
    inputs.push_back(input);
  }
  // A stable sort keeps file order within a frame, so a touch that begins and ends in frame 5 is
  // not turned around.
  std::stable_sort(inputs.begin(), inputs.end(),
                   [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  inputs_ = std::move(inputs);
  next_ = 0;
  return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!parse(text.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// The cursor only moves forward, so each input is handed out once. For inputs at frames 1, 5 and
// 5, takeDue(4) gives the first and takeDue(5) the other two.
std::vector<ScriptedInput> InputScript::takeDue(long frame) {
  std::vector<ScriptedInput> due;
  while (next_ < inputs_.size() && inputs_[next_].frame <= frame) due.push_back(inputs_[next_++]);
  return due;
}

std::string InputScript::format(const ScriptedInput& input) {
  nlohmann::ordered_json line;
  line["frame"] = input.frame;
  switch (input.kind) {
    case ScriptedInput::Kind::Touch:
      line["touch"] = phaseName(input.phase);
      line["id"] = input.id;
      line["x"] = input.x;
      line["y"] = input.y;
      break;
    case ScriptedInput::Kind::Key:
      line["key"] = input.key;
      break;
    case ScriptedInput::Kind::Event:
      line["event"] = input.code;
      line["float"] = input.argumentFloat;
      line["int"] = input.argumentInt;
      break;
  }
  return line.dump();
}
