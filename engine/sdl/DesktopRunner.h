// Runs the game in a window: makes the SDL backend, installs it in the application, launches it
// and loops in real time, with hooks around each frame for the program (input files, traces).
//
//   engine::sdl::DesktopOptions options;            // from --size, --fullscreen, --scale, --mute, ...
//   options.screenshotFile = "shot.png";            // --screenshot FILE --at-frame N
//   options.screenshotFrame = 120;
//   return engine::sdl::runDesktop(app, options, hooks);
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Application.h"
#include "engine/sdl/DesktopOptions.h"

namespace engine {
namespace sdl {

struct FrameHooks {
  // Before frame `frame` (1 = the first): apply the inputs named for it.
  std::function<void(std::uint64_t frame)> beforeFrame;
  // After frame `frame` was drawn: write its trace line.
  std::function<void(std::uint64_t frame)> afterFrame;
};

// Returns the process exit code: 0 when the game ended or the window was closed, 1 when no window
// could be opened or the screenshot could not be written.
int runDesktop(Application& app, const DesktopOptions& options, const FrameHooks& hooks = {});

}  // namespace sdl
}  // namespace engine
