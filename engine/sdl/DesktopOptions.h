// How the program wants its window: size, fullscreen, scaling, sound, content and screenshot.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
namespace sdl {

struct DesktopOptions {
  // Window size in pixels (the visible design width follows its aspect; the height is 320).
  int width = 960;
  int height = 640;
  bool fullscreen = false;
  // A whole-number scale for the 480 × 320 frame (when the window is big enough); 0 takes the
  // largest whole factor that fits.
  int scale = 0;
  bool mute = false;
  // Added in front of the content search paths when not empty.
  std::string contentDir;
  // Always use SDL's software renderer (benchmarks; the image is the same on every driver).
  bool softwareRenderer = false;
  // Focus loss sends the application to the background (frames stop, sound pauses).
  bool pauseWhenFocusLost = true;

  // runDesktop only: after frame `screenshotFrame` (1 = the first frame drawn) the window is
  // written to `screenshotFile` as PNG, and the run ends there when `exitAfterScreenshot`.
  std::string screenshotFile;
  std::uint64_t screenshotFrame = 0;
  bool exitAfterScreenshot = true;
  // runDesktop only: stop after this many frames (0 = until the game ends or the window closes).
  std::uint64_t maxFrames = 0;
};

}  // namespace sdl
}  // namespace engine
