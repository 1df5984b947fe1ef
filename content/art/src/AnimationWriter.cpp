/*
 * Renders a kind's clips as an XML property list and works out which state an animation's name
 * stands for. animationFile walks the clips in order and writes for each its name, its speed and
 * its frames with their durations. The names come from animationName, and stateForAnimation goes
 * the other way by searching a name for the known states. That search relies on a list sorted by
 * length, built once and then shared by later calls.
 */
#include "AnimationWriter.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace art {

namespace {

// The game's state names in its own order; sorted longest first below, as the game sorts them.
const char* const kStates[] = {
    "idle", "run", "attack", "jump", "die", "shoot", "hit_high", "hit_low", "ko", "get_up", "drive", "spin", "dash",
    "block", "spawn_up", "spawn_down", "head1", "head2", "wall1_idle", "wall2_idle", "wall3_idle", "door1_idle",
    "door1_open", "door1_close", "door2_idle", "door2_open", "door2_close", "door3_idle", "door3_open", "door3_close",
    "blood", "bomb_beacon", "explosion", "eye_flash", "ground_explosion", "hit_flash", "hit_flash2", "shadow", "stars",
    "wall_explosion", "eye_laser", "grenade", "attack2", "hit", "aerial_attack", "attack_1", "attack_2", "attack_3",
    "attack_4", "attack_5", "frenzy_attack_1", "frenzy_attack_2", "frenzy_attack_3", "frenzy_attack_4",
    "frenzy_attack_5", "bullet", "fire_left", "fire_right", "water_point", "water_spray", "frags", "spawn"};

// The list is built on the first call and kept. Longest first matters because states contain one
// another: "hit_high" has to be tried before "hit", or GUARD_hit_high would come back as "hit".
// The stable sort leaves states of equal length in the order of kStates.
const std::vector<std::string>& sortedStates() {
  static const std::vector<std::string> sorted = [] {
    std::vector<std::string> names(std::begin(kStates), std::end(kStates));
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return names;
  }();
  return sorted;
}

std::string real(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  std::string s = buf;
  if (s.find('.') == std::string::npos && s.find('e') == std::string::npos) s += ".0";
  return s;
}

}  // namespace

std::string animationName(const std::string& key, const std::string& state) {
  std::string upper = key;
  // The parameter is an unsigned char because std::toupper is undefined for negative values, which
  // a plain char can hold.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper + "_" + state;
}

std::string stateForAnimation(const std::string& name) {
  // The search is case-sensitive and the states are lower case, so the capitals of the key never
  // match. The first hit is also the longest.
  for (const std::string& state : sortedStates())
    if (name.find(state) != std::string::npos) return state;
  return "";
}

std::string animationFile(const Kind& kind) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n  <key>Animations</key>\n  <array>\n";
  for (const Clip& clip : kind.clips) {
    out << "    <dict>\n      <key>Properties</key>\n      <dict>\n"
        << "        <key>Animation</key><string>" << animationName(kind.key, clip.state) << "</string>\n"
        << "        <key>FPS</key><real>" << real(clip.fps) << "</real>\n      </dict>\n"
        << "      <key>Frames</key>\n      <array>\n";
    for (const ClipFrame& frame : clip.frames)
      out << "        <dict><key>FrameName</key><string>" << frame.name << "</string><key>Duration</key><real>"
          << real(frame.duration) << "</real></dict>\n";
    out << "      </array>\n    </dict>\n";
  }
  out << "  </array>\n</dict>\n</plist>\n";
  return out.str();
}

}  // namespace art
