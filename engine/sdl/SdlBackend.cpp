/*
 * Runs the engine on SDL2: open() brings up video, window and renderer in that order, and the
 * destructor undoes as much of it as was reached. SDL events flow through handleEvent, which turns
 * pointer positions into design coordinates for Input and turns keys, sticks and buttons into
 * ControlPad state. Held direction keys, d-pad bits, stick positions and finger numbers are kept
 * between events, because SDL reports single changes while ControlPad is given whole directions.
 * Per frame, present() composites what the renderer drew into the window and waitForNextFrame()
 * holds the pace.
 */
#include "engine/sdl/SdlBackend.h"

#include <stb_image_write.h>

#include <cmath>
#include <cstdio>

#include "engine/Application.h"
#include "engine/ControlPad.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"

namespace engine {
namespace sdl {
namespace {

// ControlPad sources: the keyboard, then one analog stick and one d-pad per controller.
constexpr int kKeyboardSource = 0;
// The controller's instance id is added to these bases, so id 3 has its stick at 1003 and its
// d-pad at 2003. The two ranges stay apart while ids are below 1000.
constexpr int kAnalogSource = 1000;
constexpr int kDpadSource = 2000;
// SDL axes run from -32768 to 32767, so full right gives exactly 1 and full left about -1.00003.
constexpr float kAxisRange = 32767.0f;

// One bit per direction, so held buttons combine in one int: up and right make 1 | 8 = 9.
enum DpadBit { DPAD_UP = 1, DPAD_DOWN = 2, DPAD_LEFT = 4, DPAD_RIGHT = 8 };

// Letters are mapped by offset, so d becomes KeyCode::A + 3; this needs A to Z to be consecutive
// in KeyCode, as they are in SDL's key codes. NONE tells handleKey to send nothing to Input.
KeyCode keyCodeFor(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + int(key - SDLK_a));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return KeyCode::BACK;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::ENTER;
    case SDLK_SPACE:
      return KeyCode::SPACE;
    case SDLK_LEFT:
      return KeyCode::LEFT_ARROW;
    case SDLK_RIGHT:
      return KeyCode::RIGHT_ARROW;
    case SDLK_UP:
      return KeyCode::UP_ARROW;
    case SDLK_DOWN:
      return KeyCode::DOWN_ARROW;
    case SDLK_MENU:
      return KeyCode::MENU;
    default:
      return KeyCode::NONE;
  }
}

// The same eight keys are read by updateKeyboardStick; a key added here alone would be stored
// without moving the stick.
bool isDirectionKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: case SDLK_RIGHT: case SDLK_UP: case SDLK_DOWN:
    case SDLK_a: case SDLK_d: case SDLK_w: case SDLK_s:
      return true;
    default:
      return false;
  }
}

// Leaves `button` untouched when it returns false, so the caller must test the result before
// reading it.
bool buttonFor(SDL_Keycode key, ControlPad::Button& button) {
  switch (key) {
    case SDLK_j: case SDLK_z:
      button = ControlPad::Button::PUNCH;
      return true;
    case SDLK_k: case SDLK_x:
      button = ControlPad::Button::JUMP;
      return true;
    case SDLK_p: case SDLK_RETURN: case SDLK_KP_ENTER:
      button = ControlPad::Button::PAUSE;
      return true;
    default:
      return false;
  }
}

// Opposite directions cancel to 0 and y points up. Mask 9 (up and right) gives (1, 1): a diagonal
// is not shortened to length 1.
Vec2 dpadDirection(int mask) {
  return Vec2(float(((mask & DPAD_RIGHT) ? 1 : 0) - ((mask & DPAD_LEFT) ? 1 : 0)),
              float(((mask & DPAD_UP) ? 1 : 0) - ((mask & DPAD_DOWN) ? 1 : 0)));
}

}  // namespace

SdlBackend::SdlBackend(const DesktopOptions& options) : options_(options) {}

// If open() fails halfway, the unique_ptr destroys the backend on return and the destructor
// releases whatever had been made by then.
std::unique_ptr<SdlBackend> SdlBackend::create(const DesktopOptions& options, std::string* error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend(options));
  if (!backend->open(error)) return nullptr;
  return backend;
}

bool SdlBackend::open(std::string* error) {
  if (!options_.contentDir.empty()) FileUtils::getInstance().addSearchPath(options_.contentDir, true);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  // Set after the start has succeeded, so the destructor does not quit subsystems this object
  // failed to start.
  ownsVideo_ = true;
  // Controllers are optional: a failure here is remembered for the destructor but does not stop
  // the backend.
  hasControllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // SDL reads this hint when a texture is created, so it is set before there is a renderer to make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Without a display (offscreen, dummy) the software renderer gives the same picture everywhere;
  // it must not reach for a GL window surface either.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // options_ is this object's own copy, so the caller's options do not change.
  if (driver == "offscreen" || driver == "dummy") options_.softwareRenderer = true;
  if (options_.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Each side falls back by itself: width 0 with height 480 opens 960 x 480.
  int w = options_.width > 0 ? options_.width : 960, h = options_.height > 0 ? options_.height : 640;
  window_ = SDL_CreateWindow("Brawlvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 160);
  if (!options_.softwareRenderer)
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Reached both when software was asked for and when no accelerated renderer could be made.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  // SdlRenderer draws each frame into a texture first, so a renderer without target support counts
  // as a failure too.
  if (!sdlRenderer_ || !SDL_RenderTargetSupported(sdlRenderer_)) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  audio_ = std::make_unique<SdlAudioPlayer>(options_.mute);
  nextFrameDue_ = SDL_GetPerformanceCounter();
  return true;
}

SdlBackend::~SdlBackend() {
  // Controllers close while their subsystem still runs. audio_ and renderer_ are reset by hand
  // because members are otherwise destroyed after this body, when the SDL renderer their textures
  // belong to is gone. The null checks and flags let a partly opened backend pass through.
  for (auto& entry : controllers_) SDL_GameControllerClose(entry.second);
  audio_.reset();
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (hasControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Measured in output pixels, which can outnumber window units on a high-DPI display. A failed or
// empty query gives 960 x 640, so callers do not get a zero size.
Size SdlBackend::getFrameSize() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return Size(960, 640);
  return Size(float(w), float(h));
}

std::string SdlBackend::getRendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(sdlRenderer_, &info) == 0 ? info.name : "";
}

// --- Input ----------------------------------------------------------------------------------

bool SdlBackend::pollEvents() {
  SDL_Event event;
  bool keepRunning = true;
  // The queue is drained even after a quit request, so events behind it are still handled before
  // false is returned.
  while (SDL_PollEvent(&event))
    if (!handleEvent(event)) keepRunning = false;
  return keepRunning;
}

// Goes from window units to output pixels to design coordinates. With a 960 wide window and a 1920
// wide output, x = 100 becomes 200 before the renderer maps it. An empty window skips the scaling,
// which would divide by zero.
Vec2 SdlBackend::windowToDesign(float x, float y) const {
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
  if (winW > 0 && winH > 0) {
    x = x * float(outW) / float(winW);
    y = y * float(outH) / float(winH);
  }
  return renderer_->outputToDesign(Vec2(x, y));
}

bool SdlBackend::handleEvent(const SDL_Event& event) {
  Input& input = Input::getInstance();
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID; without this test one
      // finger would arrive twice, as touch 0 and as its own number.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        input.touchBegan(0, windowToDesign(float(event.button.x), float(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
        input.touchMoved(0, windowToDesign(float(event.motion.x), float(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        input.touchEnded(0, windowToDesign(float(event.button.x), float(event.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int winW = 0, winH = 0;
      SDL_GetWindowSize(window_, &winW, &winH);
      // Finger positions are fractions of the window, so 0.5 in a 960 wide window is 480; after
      // that they take the same path as the mouse.
      Vec2 at = windowToDesign(event.tfinger.x * float(winW), event.tfinger.y * float(winH));
      if (event.type == SDL_FINGERDOWN) {
        int id = 1;  // the lowest free one; touch 0 is the mouse
        auto taken = [&](int candidate) {
          for (const auto& entry : fingers_)
            if (entry.second == candidate) return true;
          return false;
        };
        while (taken(id)) ++id;
        // Numbers are reused: with fingers 1 and 2 down, lifting 1 gives the next finger 1 again
        // while 2 keeps its number.
        fingers_[event.tfinger.fingerId] = id;
        input.touchBegan(id, at);
        break;
      }
      auto it = fingers_.find(event.tfinger.fingerId);
      // A finger that was down when focusLost cleared the map is unknown here; its touch was
      // already cancelled, so the rest of its events are dropped.
      if (it == fingers_.end()) break;
      if (event.type == SDL_FINGERMOTION) {
        input.touchMoved(it->second, at);
      } else {
        input.touchEnded(it->second, at);
        fingers_.erase(it);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index, while the other controller events carry the
      // instance id used as the map key. Opening a controller again raises SDL's reference count,
      // hence the close when the id is already present.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (controllers_.count(id))
          SDL_GameControllerClose(controller);
        else
          controllers_[id] = controller;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_JoystickID id = event.cdevice.which;
      auto it = controllers_.find(id);
      if (it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      // Both sources are withdrawn with the stored state, so a direction held at the moment of
      // unplugging does not go on.
      analog_.erase(id);
      dpad_.erase(id);
      ControlPad::getInstance().removeSource(kAnalogSource + id);
      ControlPad::getInstance().removeSource(kDpadSource + id);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      SDL_JoystickID id = event.caxis.which;
      // An event carries one axis, so the other half of the stick comes from the stored value.
      // Axes other than the left stick's leave without touching ControlPad.
      Vec2& stick = analog_[id];
      float value = float(event.caxis.value) / kAxisRange;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = value;
      else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -value;  // SDL's y points down
      else break;
      ControlPad::getInstance().setStick(kAnalogSource + id, stick);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handleControllerButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
  return true;
}

void SdlBackend::handleKey(const SDL_KeyboardEvent& key, bool pressed) {
  if (key.repeat) return;
  SDL_Keycode code = key.keysym.sym;
  bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  // Press and release are both consumed, so Alt+Enter does not also pause the game.
  if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
    if (pressed) toggleFullscreen();
    return;
  }
  // The blocks below are not exclusive: A moves the stick and is sent as a letter, and Enter
  // presses PAUSE and is sent as ENTER.
  if (isDirectionKey(code)) {
    if (pressed)
      heldDirections_.insert(code);
    else
      heldDirections_.erase(code);
    updateKeyboardStick();
  }
  ControlPad::Button button;
  if (buttonFor(code, button)) {
    if (pressed)
      ControlPad::getInstance().pressButton(button);
    else
      ControlPad::getInstance().releaseButton(button);
  }
  KeyCode engineCode = keyCodeFor(code);
  if (engineCode == KeyCode::NONE) return;
  if (pressed)
    Input::getInstance().keyPressed(engineCode);
  else
    Input::getInstance().keyReleased(engineCode);
}

// Rebuilt from the whole set on each change. Right and D count once together, so letting go of D
// while Right is held keeps x at 1; left and right together give 0.
void SdlBackend::updateKeyboardStick() {
  auto held = [&](SDL_Keycode a, SDL_Keycode b) { return heldDirections_.count(a) || heldDirections_.count(b); };
  Vec2 direction(float(held(SDLK_RIGHT, SDLK_d)) - float(held(SDLK_LEFT, SDLK_a)),
                 float(held(SDLK_UP, SDLK_w)) - float(held(SDLK_DOWN, SDLK_s)));
  ControlPad::getInstance().setStick(kKeyboardSource, direction);
}

void SdlBackend::handleControllerButton(SDL_JoystickID id, std::uint8_t button, bool pressed) {
  ControlPad& pad = ControlPad::getInstance();
  int bit = 0;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: bit = DPAD_UP; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: bit = DPAD_DOWN; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: bit = DPAD_LEFT; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: bit = DPAD_RIGHT; break;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_Y:
      pressed ? pad.pressButton(ControlPad::Button::JUMP) : pad.releaseButton(ControlPad::Button::JUMP);
      return;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_X:
      pressed ? pad.pressButton(ControlPad::Button::PUNCH) : pad.releaseButton(ControlPad::Button::PUNCH);
      return;
    case SDL_CONTROLLER_BUTTON_START:
      pressed ? pad.pressButton(ControlPad::Button::PAUSE) : pad.releaseButton(ControlPad::Button::PAUSE);
      return;
    case SDL_CONTROLLER_BUTTON_BACK:
      pressed ? Input::getInstance().keyPressed(KeyCode::BACK) : Input::getInstance().keyReleased(KeyCode::BACK);
      return;
    default:
      return;
  }
  // Holding up gives mask 1, adding right gives 9 and direction (1, 1), and letting go of up
  // leaves 8 and (1, 0). The face buttons have returned before this point.
  int& mask = dpad_[id];
  mask = pressed ? (mask | bit) : (mask & ~bit);
  pad.setStick(kDpadSource + id, dpadDirection(mask));
}

void SdlBackend::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      focusLost();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      focusGained();
      break;
    default:
      break;  // size changes are read every frame through getFrameSize
  }
}

void SdlBackend::focusLost() {
  // Keys and buttons held when the focus goes would otherwise stay down.
  heldDirections_.clear();
  // Clearing the set does not reach ControlPad by itself; this sends it the direction (0, 0).
  updateKeyboardStick();
  Input::getInstance().cancelAllTouches();
  fingers_.clear();
  // The input is reset whatever the option says; just the background switch depends on it.
  if (!options_.pauseWhenFocusLost) return;
  if (Application* app = Application::getInstance()) app->enterBackground();
}

void SdlBackend::focusGained() {
  if (!options_.pauseWhenFocusLost) return;
  if (Application* app = Application::getInstance()) app->enterForeground();
}

// --- Frames ---------------------------------------------------------------------------------

void SdlBackend::present() {
  // Ticked before the notice is read, so the composite shows the shell's state as of this frame.
  shell_.tick();
  renderer_->composite(options_.scale, shell_.currentNotice());
  SDL_RenderPresent(sdlRenderer_);
}

// Deadlines advance by a fixed step instead of being counted from now, so a slightly late frame
// gets a shorter wait and the average rate holds. At 60 frames a second the limit of 15 steps is a
// quarter of a second.
void SdlBackend::waitForNextFrame(double interval) {
  const double frequency = double(SDL_GetPerformanceFrequency());
  const auto step = std::uint64_t(interval * frequency);
  nextFrameDue_ += step;
  std::uint64_t now = SDL_GetPerformanceCounter();
  // Far behind (a stall, a debugger): start counting afresh rather than racing to catch up.
  if (now > nextFrameDue_ + step * 15) nextFrameDue_ = now;
  while (now < nextFrameDue_) {
    double left = double(nextFrameDue_ - now) / frequency;
    // SDL_Delay may oversleep, so about 1 ms is left over and spun away in this loop: 10.5 ms left
    // sleeps 9 ms. At 2 ms or less there is no sleep at all.
    if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000));
    now = SDL_GetPerformanceCounter();
  }
}

void SdlBackend::toggleFullscreen() {
  // The state is read from the window's flags rather than kept here, so it cannot drift from what
  // SDL has.
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::isFullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool SdlBackend::saveScreenshot(const std::string& path) {
  // Drawn again because the contents of the back buffer are undefined after a present. The shell
  // is not ticked, and nothing is presented.
  renderer_->composite(options_.scale, shell_.currentNotice());
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!renderer_->readOutput(rgba, w, h)) return false;
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no transparency
  return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace sdl
}  // namespace engine
