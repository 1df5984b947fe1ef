// The SDL2 backend: a resizable window, the SDL renderer, SDL_mixer audio, mouse, touch, keyboard
// and game-controller input, the desktop host shell and the file analytics client.
//
// Input: the left mouse button is touch 0, fingers of a touch screen are touches 1, 2, ...;
// Escape and Backspace are the device's back key (a press and a release of code 8); other keys
// arrive as key events. Arrows/WASD, J/Z (punch), K/X (jump), P/Enter (pause) and every game
// controller also drive the ControlPad. F11 and Alt+Enter toggle fullscreen.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Backend.h"
#include "engine/KeyCode.h"
#include "engine/sdl/DesktopHostShell.h"
#include "engine/sdl/DesktopOptions.h"
#include "engine/sdl/FileAnalytics.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {
namespace sdl {

class SdlBackend : public Backend {
 public:
  // nullptr (and `error`) when no window or renderer can be made.
  static std::unique_ptr<SdlBackend> create(const DesktopOptions& options, std::string* error = nullptr);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool isHeadless() const override { return false; }
  Size getFrameSize() const override;
  SdlRenderer& getRenderer() override { return *renderer_; }
  SdlAudioPlayer& getAudioPlayer() override { return *audio_; }
  DesktopHostShell& getHostShell() override { return shell_; }
  FileAnalytics& getAnalytics() override { return analytics_; }

  bool pollEvents() override;
  void present() override;
  void waitForNextFrame(double interval) override;

  void toggleFullscreen();
  bool isFullscreen() const;
  // Writes the window as it shows the last frame to a PNG file.
  bool saveScreenshot(const std::string& path);
  SDL_Window* getWindow() const { return window_; }
  // The renderer SDL chose ("software", "opengl", ...).
  std::string getRendererName() const;

  // Handles one SDL event as pollEvents does (tests feed synthetic events through it).
  // Returns false for a quit request.
  bool handleEvent(const SDL_Event& event);

 private:
  explicit SdlBackend(const DesktopOptions& options);
  bool open(std::string* error);
  Vec2 windowToDesign(float x, float y) const;
  void handleKey(const SDL_KeyboardEvent& key, bool pressed);
  void updateKeyboardStick();
  void handleControllerButton(SDL_JoystickID id, std::uint8_t button, bool pressed);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void focusLost();
  void focusGained();

  DesktopOptions options_;
  SDL_Window* window_ = nullptr;      // owned
  SDL_Renderer* sdlRenderer_ = nullptr;  // owned
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudioPlayer> audio_;
  DesktopHostShell shell_;
  FileAnalytics analytics_;
  bool ownsVideo_ = false;
  bool hasControllers_ = false;
  std::uint64_t nextFrameDue_ = 0;

  std::set<SDL_Keycode> heldDirections_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;  // owned, closed on removal
  std::map<SDL_JoystickID, Vec2> analog_;
  std::map<SDL_JoystickID, int> dpad_;  // bit mask of held d-pad buttons
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace sdl
}  // namespace engine
