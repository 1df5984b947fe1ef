/*
 * Turns the program's arguments into a RunOptions and works out the default data and content
 * directories. parse() walks the arguments once, writing each recognised option straight into the
 * caller's options, then settles what depends on several of them together: the size from --scale,
 * and the pairing of --screenshot with --at-frame. It stops at the first bad argument with a
 * message, and the options read before it keep their new values. The directory functions do not
 * depend on parse().
 */
#include "game/runner/CommandLine.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// A directory holding built content: the catalogue is the one file every content build writes.
bool holdsContent(const std::string& dir) {
  struct stat info {};
  // A directory or other special file named maps.dat does not count.
  return stat((dir + "/maps.dat").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Works on the text alone: "/opt/bin/game" gives "/opt/bin", "/game" gives "/", and a bare "game"
// gives ".".
std::string parentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool parseLong(const std::string& text, long low, long& out) {
  // strtol would turn an empty text into 0 with nothing left over, which would pass the checks
  // below.
  if (text.empty()) return false;
  // strtol sets errno on overflow but never clears it, so an older error would otherwise reject a
  // good number.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < low) return false;
  out = value;
  return true;
}

// Splits at the first 'x': "1136x640" gives 1136 and 640, while "10x20x30" fails because "20x30"
// is not a whole number. Width and height change only when both sides pass, each from 1 to 16384.
bool parseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  long w = 0, h = 0;
  if (x == std::string::npos || !parseLong(text.substr(0, x), 1, w) || !parseLong(text.substr(x + 1), 1, h) ||
      w > 16384 || h > 16384)
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

std::string CommandLine::usage() {
  return "usage: brawlvex [--headless] [--level N] [--gallery] [--autoplay] [--frames N] [--until-completed]\n"
         "                [--input FILE] [--record FILE] [--trace FILE] [--data-dir DIR] [--content DIR]\n"
         "                [--screenshot FILE --at-frame N] [--size WxH] [--fullscreen] [--scale N] [--mute]\n"
         "                [--check-content [DIR]] [--help] [--version]\n"
         "\n"
         "  --headless           run without a window: fixed 1/60 s frames, prints a summary line at exit\n"
         "  --level N            start level N as if chosen on the level-selection screen\n"
         "  --gallery            open the animation gallery\n"
         "  --autoplay           a bot plays the hero through the on-screen controls' events\n"
         "  --frames N           stop after N frames\n"
         "  --until-completed    stop when the whole game is completed (or the hero is out of levels)\n"
         "  --input FILE         replay inputs from a JSON Lines file\n"
         "  --record FILE        write this session's inputs as a JSON Lines file\n"
         "  --trace FILE         write one JSON object per frame\n"
         "  --data-dir DIR       writable directory (default $XDG_DATA_HOME/brawlvex or ~/.local/share/brawlvex)\n"
         "  --content DIR        built content directory (default: beside the program)\n"
         "  --screenshot FILE    save a PNG of frame --at-frame N\n"
         "  --size WxH           frame size in pixels (default 960x640)\n"
         "  --fullscreen         open the window full-screen\n"
         "  --scale N            frame size of N times the design size 480x320\n"
         "  --mute               no music and no effects\n"
         "  --check-content [DIR] check the built content and name every fault; non-zero exit on a fault\n"
         "  --help               this text\n"
         "  --version            the version\n";
}

bool CommandLine::parse(const std::vector<std::string>& args, RunOptions& options, std::string& error) {
  struct Switch {
    const char* name;
    bool RunOptions::*field;
  };
  // A plain switch needs just a row here, as the loop below sets the field through its member
  // pointer.
  static const Switch kSwitches[] = {
      {"--headless", &RunOptions::headless},   {"--gallery", &RunOptions::gallery},
      {"--autoplay", &RunOptions::autoplay},   {"--until-completed", &RunOptions::untilCompleted},
      {"--fullscreen", &RunOptions::fullscreen}, {"--mute", &RunOptions::mute},
      {"--help", &RunOptions::help},           {"--version", &RunOptions::version},
  };
  struct Valued {
    const char* name;
    std::string RunOptions::*text;
  };
  static const Valued kTexts[] = {
      {"--input", &RunOptions::input},       {"--record", &RunOptions::record},
      {"--trace", &RunOptions::trace},       {"--data-dir", &RunOptions::dataDir},
      {"--content", &RunOptions::contentDir}, {"--screenshot", &RunOptions::screenshot},
  };
  bool sizeGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // The reference stays on the option's name even after i moves on to its value.
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    bool known = false;
    for (const Switch& s : kSwitches)
      if (arg == s.name) {
        options.*s.field = true;
        known = true;
      }
    for (const Valued& v : kTexts)
      if (arg == v.name) {
        if (!hasValue || args[i + 1].empty()) {
          error = arg + " needs a value";
          return false;
        }
        // Advancing i consumes the value, so it is not read as an option itself. When an option is
        // repeated, the last value wins.
        options.*v.text = args[++i];
        known = true;
      }
    if (known) continue;
    long number = 0;
    if (arg == "--level" || arg == "--frames" || arg == "--at-frame" || arg == "--scale") {
      const long low = arg == "--level" || arg == "--scale" ? 1 : 0;
      // The INT_MAX limit keeps the casts to int below from changing the number.
      if (!hasValue || !parseLong(args[i + 1], low, number) || number > INT_MAX) {
        error = arg + " needs a whole number" + (low ? " of at least 1" : "");
        return false;
      }
      ++i;
      if (arg == "--level") options.level = static_cast<int>(number);
      if (arg == "--frames") options.frames = number;
      if (arg == "--at-frame") options.atFrame = number;
      if (arg == "--scale") options.scale = static_cast<int>(number);
    } else if (arg == "--size") {
      if (!hasValue || !parseSize(args[i + 1], options.width, options.height)) {
        error = "--size needs WxH, for example 1136x640";
        return false;
      }
      sizeGiven = true;
      ++i;
    } else if (arg == "--check-content") {
      options.checkContent = true;
      // The directory is optional: a following argument that starts with "--" is left for the next
      // turn of the loop.
      if (hasValue && args[i + 1].rfind("--", 0) != 0) options.checkDir = args[++i];
    } else {
      error = "unknown argument " + arg;
      return false;
    }
  }
  // Done after the loop so that --size wins over --scale in either order. A scale of 2 gives
  // 960x640.
  if (options.scale > 0 && !sizeGiven) {
    options.width = 480 * options.scale;
    options.height = 320 * options.scale;
  }
  // A negative atFrame counts as not given, so this fails when exactly one of the two is present;
  // frame 0 is a valid choice.
  if (options.screenshot.empty() != (options.atFrame < 0)) {
    error = "--screenshot and --at-frame go together";
    return false;
  }
  return true;
}

std::string CommandLine::defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as if unset. With HOME missing or empty too, the result
  // lies under the current directory.
  if (xdg && *xdg == '/') return std::string(xdg) + "/brawlvex";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/brawlvex";
}

// For "/opt/game/bin/brawlvex" it tries "/opt/game/content", then
// "/opt/game/share/brawlvex/content". The first that holds the catalogue wins; builtContentDir is
// returned without that check.
std::string CommandLine::defaultContentDir(const std::string& programPath, const std::string& builtContentDir) {
  const std::string bin = parentOf(programPath);
  for (const std::string& candidate : {parentOf(bin) + "/content", parentOf(bin) + "/share/brawlvex/content"})
    if (holdsContent(candidate)) return candidate;
  return builtContentDir;
}
