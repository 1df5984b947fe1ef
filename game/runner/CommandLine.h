// Parses the program's flags into RunOptions and fills in the defaults that depend on the machine:
// the writable directory (XDG) and the content directory beside the program.
#pragma once

#include <string>
#include <vector>

#include "game/runner/RunOptions.h"

class CommandLine {
 public:
  CommandLine() = delete;

  // False with `error` set on an unknown flag, a missing or malformed value, or flags that need
  // each other (--screenshot and --at-frame).
  static bool parse(const std::vector<std::string>& args, RunOptions& options, std::string& error);
  static std::string usage();

  // $XDG_DATA_HOME/brawlvex, else ~/.local/share/brawlvex.
  static std::string defaultDataDir();
  // The built content beside the program: <bin>/../content (build tree), then
  // <bin>/../share/brawlvex/content (install), each only if it holds a catalogue; then the build's own
  // content directory.
  static std::string defaultContentDir(const std::string& programPath, const std::string& builtContentDir);
};
