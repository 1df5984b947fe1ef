// The program's command line, parsed. Every flag of `brawlvex --help`.
#pragma once

#include <string>

struct RunOptions {
  bool headless = false;
  bool gallery = false;
  bool autoplay = false;
  bool untilCompleted = false;
  bool fullscreen = false;
  bool mute = false;
  bool help = false;
  bool version = false;
  bool checkContent = false;
  int level = 0;         // 0: no level; the game starts on the title screen
  long frames = -1;      // -1: no frame limit
  long atFrame = -1;     // the frame of --screenshot
  int width = 960;       // frame size in pixels
  int height = 640;
  int scale = 0;         // 0: not given
  std::string input;     // JSON Lines input to replay
  std::string record;    // JSON Lines input to write from a live session
  std::string trace;     // per-frame JSON trace
  std::string dataDir;   // writable directory; empty until resolved
  std::string contentDir;
  std::string screenshot;
  std::string checkDir;  // --check-content's directory, empty for the content directory
};
