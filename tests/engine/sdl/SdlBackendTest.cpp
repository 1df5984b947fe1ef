// The SDL2 backend drawn through SDL's offscreen video driver with the software renderer.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../EngineTestFixture.h"
#include "engine/Application.h"
#include "engine/ControlPad.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlBackend.h"

using namespace engine;
using engine::sdl::SdlBackend;

namespace {
struct Pixel {
  int r, g, b;
};

// The pixels are rows of w texels, four bytes each in RGBA order. The vector is taken by value and
// moved on, so a braced list can be passed directly.
Texture* texture(int w, int h, std::vector<std::uint8_t> rgba) { return Texture::createFromPixels(w, h, std::move(rgba)); }
}  // namespace

class SdlBackendTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sdl::DesktopOptions options;
    options.mute = true;
    options.softwareRenderer = true;
    std::string error;
    backend = SdlBackend::create(options, &error);
    // A failed ASSERT leaves SetUp here, which keeps the lines below from dereferencing a null
    // backend.
    ASSERT_NE(backend, nullptr) << error;
    Director::getInstance().setRenderer(&backend->getRenderer());
    Director::getInstance().setFrameSize(backend->getFrameSize());
    // The pad is one instance for the whole process, so it is reset on both sides of a test to
    // keep one test's input state out of the next.
    ControlPad::getInstance().reset();
  }
  // The Director was given a plain pointer to the renderer it got from backend, so that pointer is
  // cleared first and backend goes last, after the base fixture has taken its scene down.
  void TearDown() override {
    Director::getInstance().setRenderer(nullptr);
    EngineTest::TearDown();
    ControlPad::getInstance().reset();
    backend.reset();
  }

  // Draws a frame and reads the window back.
  void draw() {
    // The order matters: the frame has to be run and composited before the window's pixels are
    // read. A failed ASSERT here leaves only this helper, and the calling test carries on.
    frames(1);
    backend->getRenderer().composite(0, "");
    ASSERT_TRUE(backend->getRenderer().readOutput(output, width, height));
  }
  // The window pixel showing design point (x, y).
  Pixel at(float x, float y) const {
    // The window has 2 pixels per design point and its rows run down, while design y runs up a
    // height of 320: (100, 100) becomes column 200, row 440. This holds for the 960 × 640 window
    // only, and draw() must have filled output first.
    int px = int(x * 2), py = int((320 - y) * 2);
    const std::uint8_t* p = &output[(std::size_t(py) * std::size_t(width) + std::size_t(px)) * 4];
    return Pixel{p[0], p[1], p[2]};
  }
  // Value-initialising the event zeroes what is not set here, among it the repeat count, so a
  // press arrives as a first press and not as a key repeat.
  static SDL_Event key(SDL_Keycode code, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event;
  }

  std::unique_ptr<SdlBackend> backend;
  // The last window read by draw(): RGBA rows from the top, width × height × 4 bytes. Empty until
  // draw() has run.
  std::vector<std::uint8_t> output;
  int width = 0, height = 0;
};

// A macro rather than a function, so that a failure reports the line of the test and #pixel prints
// the expression checked. The argument is evaluated once, into p_; the tolerance of 2 leaves room
// for rounding in the blending.
#define EXPECT_PIXEL(pixel, R, G, B)      \
  do {                                    \
    Pixel p_ = (pixel);                   \
    EXPECT_NEAR(p_.r, R, 2) << #pixel;    \
    EXPECT_NEAR(p_.g, G, 2) << #pixel;    \
    EXPECT_NEAR(p_.b, B, 2) << #pixel;    \
  } while (0)

TEST_F(SdlBackendTest, DrawsSpritesWithCropMirrorRotationTintAndOpacity) {
  EXPECT_EQ(backend->getFrameSize(), Size(960, 640));
  scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
  // A 2 × 1 picture: green on the left, blue on the right.
  Ptr<Texture> pair(texture(2, 1, {0, 255, 0, 255, 0, 0, 255, 255}));
  Ptr<Texture> white(texture(1, 1, {255, 255, 255, 255}));
  // At scale 10 each texel becomes a block of 10 points centred on the position, so the pair at x
  // = 100 covers 90 to 110 with its colours meeting at 100. The checks below therefore sample 5
  // points to either side.
  auto place = [&](Texture* t, float x, float y) {
    Sprite* sprite = Sprite::createWithTexture(t);
    sprite->setScale(10);
    sprite->setPosition(x, y);
    scene->addChild(sprite);
    return sprite;
  };
  place(pair.get(), 100, 100);
  place(pair.get(), 200, 100)->setFlippedX(true);
  // The crop keeps just the blue texel, so the sprite spans 295 to 305: both 296 and 304 are blue,
  // and 308 is background again.
  place(pair.get(), 300, 100)->setTextureRect(Rect(1, 0, 1, 1));
  place(pair.get(), 400, 100)->setRotation(90);
  place(white.get(), 100, 200)->setColor(Color3B(255, 128, 0));
  place(white.get(), 200, 200)->setOpacity(128);

  draw();
  EXPECT_EQ(width, 960);
  EXPECT_EQ(height, 640);
  EXPECT_PIXEL(at(20, 20), 255, 0, 0);
  EXPECT_PIXEL(at(95, 100), 0, 255, 0);
  EXPECT_PIXEL(at(105, 100), 0, 0, 255);
  EXPECT_PIXEL(at(195, 100), 0, 0, 255);
  EXPECT_PIXEL(at(205, 100), 0, 255, 0);
  EXPECT_PIXEL(at(296, 100), 0, 0, 255);
  EXPECT_PIXEL(at(304, 100), 0, 0, 255);
  EXPECT_PIXEL(at(308, 100), 255, 0, 0);  // the crop is 10 wide
  EXPECT_PIXEL(at(400, 108), 0, 255, 0);  // a clockwise quarter turn puts the left end on top
  EXPECT_PIXEL(at(400, 92), 0, 0, 255);
  EXPECT_PIXEL(at(100, 200), 255, 128, 0);
  // White at opacity 128 over red (255, 0, 0): red stays at 255, green and blue rise to about 255
  // × 128 / 255 = 128.
  EXPECT_PIXEL(at(200, 200), 255, 128, 128);
}

TEST_F(SdlBackendTest, DrawsBitmapAndSystemFontText) {
  scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
  Label* bitmap = Label::createWithBMFont("font.fnt", "AAAA");
  bitmap->setScale(4);
  bitmap->setPosition(100, 100);
  scene->addChild(bitmap);
  Label* system = Label::createWithSystemFont("HHHH", "Arial", 40);
  system->setPosition(300, 200);
  scene->addChild(system);
  draw();
  EXPECT_PIXEL(at(100, 100), 255, 255, 255);
  // Samples a box of 100 × 40 points around the system label, 4000 in all, and asks for just over
  // 200 bright ones, so the test does not depend on exact glyph shapes. Each comparison adds 0 or
  // 1.
  int lit = 0;
  for (float x = 250; x < 350; x += 1)
    for (float y = 180; y < 220; y += 1) lit += at(x, y).g > 128;
  EXPECT_GT(lit, 200);
  EXPECT_PIXEL(at(20, 300), 0, 0, 0);
}

TEST_F(SdlBackendTest, FollowsTheWindowSizeAndWritesScreenshots) {
  SDL_SetWindowSize(backend->getWindow(), 1136, 640);
  // The new size is passed to the Director by hand, as in SetUp. The design height stays 320 and
  // the width follows the window: 1136 / 2 = 568.
  Director::getInstance().setFrameSize(backend->getFrameSize());
  scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
  EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(568, 320));
  frames(1);
  std::string path = ::testing::TempDir() + "brawlvex-shot.png";
  ASSERT_TRUE(backend->saveScreenshot(path));
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes stb_image return RGBA whatever the file holds, which the index
  // arithmetic below relies on.
  unsigned char* image = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(w, 1136);
  EXPECT_EQ(h, 640);
  // Row 320, column 1100 lies to the right of the 960 pixels of the starting window, so it is blue
  // only if the wider area was drawn as well.
  EXPECT_EQ(image[(320 * 1136 + 1100) * 4 + 2], 255);  // the scene fills the wider window
  stbi_image_free(image);
  std::remove(path.c_str());
}

TEST_F(SdlBackendTest, OddWindowSizesKeepWholePixelsAndMapBackToDesign) {
  // scale goes to composite(): 0 lets it choose the factor from the window, a positive number asks
  // for that many window pixels per design point. viewport is the part of the window the picture
  // should then cover.
  struct Case {
    int window[2];
    int scale;
    SDL_Rect viewport;
  };
  // For 1500 × 700 the height allows 700 / 320 = 2.19, so the factor is 2. The visible width 1500
  // / 2.1875 = 685.7 counts as 686 points, giving 1372 × 640 with margins of (1500 − 1372) / 2 =
  // 64 and (700 − 640) / 2 = 30. At factor 1 the margins are 407 and 190.
  const Case cases[] = {
      {{1500, 700}, 0, {64, 30, 1372, 640}},  // 686 × 320 doubled, centred
      {{1500, 700}, 1, {407, 190, 686, 320}},
      {{960, 640}, 3, {0, 0, 960, 640}},     // 3 does not fit: the largest whole factor that does
      {{400, 240}, 0, {0, 0, 400, 240}},     // smaller than the design size: shrunk to fit
  };
  for (const Case& c : cases) {
    SDL_SetWindowSize(backend->getWindow(), c.window[0], c.window[1]);
    Director::getInstance().setFrameSize(backend->getFrameSize());
    frames(1);
    backend->getRenderer().composite(c.scale, "");
    SDL_Rect v = backend->getRenderer().getViewport();
    // SDL_Rect is a C struct without operator==, so both rectangles are compared as vectors, which
    // a failure also prints in full.
    EXPECT_EQ(std::vector<int>({v.x, v.y, v.w, v.h}),
              std::vector<int>({c.viewport.x, c.viewport.y, c.viewport.w, c.viewport.h}))
        << c.window[0] << "x" << c.window[1] << " scale " << c.scale;
    Vec2 centre = backend->getRenderer().outputToDesign(Vec2(float(v.x + v.w / 2), float(v.y + v.h / 2)));
    Size visible = Director::getInstance().getVisibleSize();
    // The picture is as wide as the visible width rounded up to whole points, 686 for 685.7, so
    // its middle is 343. Taking off 0.01 first keeps a float slightly above a whole number, such
    // as 480.001, from being rounded up to 481.
    EXPECT_NEAR(centre.x, std::ceil(visible.width - 0.01f) / 2, 1);
    EXPECT_NEAR(centre.y, 160, 1);
  }
}

TEST_F(SdlBackendTest, MouseIsTouchZeroAndEscapeIsTheBackKey) {
  std::vector<std::string> heard;
  auto* touches = EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [&](Touch* t, Event*) {
    // Rounding hides float noise in the mapped position, so the entry can be compared as exact
    // text.
    heard.push_back("began " + std::to_string(t->getId()) + " " + std::to_string(int(std::lround(t->getLocation().x))) +
                    "," + std::to_string(int(std::lround(t->getLocation().y))));
    return true;
  };
  touches->onTouchEnded = [&](Touch* t, Event*) { heard.push_back("ended " + std::to_string(t->getId())); };
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyPressed = [&](KeyCode code, Event*) { heard.push_back("press " + std::to_string(int(code))); };
  keys->onKeyReleased = [&](KeyCode code, Event*) { heard.push_back("release " + std::to_string(int(code))); };
  EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
  dispatcher.addEventListenerWithSceneGraphPriority(touches, scene);
  dispatcher.addEventListenerWithSceneGraphPriority(keys, scene);
  frames(1);
  // Lays the picture out in the window before the click arrives. With 2 pixels per point, window
  // pixel (200, 440) is design point (200 / 2, 320 − 440 / 2) = (100, 100).
  backend->getRenderer().composite(0, "");

  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 200;
  mouse.button.y = 440;
  backend->handleEvent(mouse);
  mouse.type = SDL_MOUSEBUTTONUP;
  backend->handleEvent(mouse);
  backend->handleEvent(key(SDLK_ESCAPE, true));
  backend->handleEvent(key(SDLK_ESCAPE, false));
  // Backspace gives the same key code as Escape, 8, and its release is passed on even though no
  // press came before it.
  backend->handleEvent(key(SDLK_BACKSPACE, false));
  EXPECT_EQ(heard, (std::vector<std::string>{"began 0 100,100", "ended 0", "press 8", "release 8", "release 8"}));
}

TEST_F(SdlBackendTest, KeyboardAndControllerDriveTheControlPad) {
  // Stick and button calls go into one list, so the final comparison checks their order as well as
  // their values. Angles arrive in radians and are logged as whole degrees.
  std::vector<std::string> pad;
  ControlPad& controls = ControlPad::getInstance();
  controls.onStickMoved = [&](float angle) { pad.push_back("stick " + std::to_string(int(std::lround(angle * 180 / M_PI)))); };
  controls.onStickReleased = [&] { pad.push_back("released"); };
  controls.onButtonPressed = [&](ControlPad::Button b) { pad.push_back("press " + std::to_string(int(b))); };

  // Keys held together are combined: Right alone is 0 degrees, Right with W 45, W alone 90, and
  // the stick is let go only when the last direction key comes up. J and X are the two buttons, 0
  // and 1.
  backend->handleEvent(key(SDLK_RIGHT, true));
  backend->handleEvent(key(SDLK_w, true));
  backend->handleEvent(key(SDLK_RIGHT, false));
  backend->handleEvent(key(SDLK_w, false));
  backend->handleEvent(key(SDLK_j, true));
  backend->handleEvent(key(SDLK_x, true));

  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.which = 3;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // Full left on the axis reads as 180 degrees, and its return to 0 is what releases the stick. No
  // controller is opened for this; the events alone drive the pad.
  axis.caxis.value = -32767;
  backend->handleEvent(axis);
  axis.caxis.value = 0;
  backend->handleEvent(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 3;
  // Design y points up, so down on the D-pad is −90 degrees. It is still held when B is pressed,
  // and B reports the same button 0 as the J key.
  button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
  backend->handleEvent(button);
  button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  backend->handleEvent(button);

  EXPECT_EQ(pad, (std::vector<std::string>{"stick 0", "stick 45", "stick 90", "released", "press 0", "press 1",
                                           "stick 180", "released", "stick -90", "press 0"}));
}

TEST_F(SdlBackendTest, F11AndAltEnterToggleFullscreenWithoutReachingTheGame) {
  std::vector<int> keys;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](KeyCode code, Event*) { keys.push_back(int(code)); };
  Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
  bool paused = false;
  // Set by any pad button, not by one in particular, so the check at the end covers whatever
  // Return or F11 might be mapped to.
  ControlPad::getInstance().onButtonPressed = [&](ControlPad::Button) { paused = true; };
  ASSERT_FALSE(backend->isFullscreen());
  backend->handleEvent(key(SDLK_F11, true));
  EXPECT_TRUE(backend->isFullscreen());
  // The other shortcut undoes the first, which shows that both switch the same state. Return
  // carries the Alt modifier here; without it this would be an ordinary key press.
  backend->handleEvent(key(SDLK_RETURN, true, KMOD_LALT));
  EXPECT_FALSE(backend->isFullscreen());
  EXPECT_TRUE(keys.empty());
  EXPECT_FALSE(paused);
}

TEST_F(SdlBackendTest, LosingFocusSendsTheGameToTheBackgroundAndLetsGoOfKeys) {
  // The test does not hand game to the backend: constructing it is enough for the calls to reach
  // it, so it has to exist before the window events are sent.
  struct Game : Application {
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
  } game;
  std::vector<std::string> pad;
  ControlPad::getInstance().onStickMoved = [&](float) { pad.push_back("moved"); };
  ControlPad::getInstance().onStickReleased = [&] { pad.push_back("released"); };
  backend->handleEvent(key(SDLK_LEFT, true));
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  // Four window events may make only two calls: minimising after the focus is already lost adds no
  // second background call, and restoring and regaining focus together bring the game forward
  // once.
  for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_FOCUS_GAINED}) {
    window.window.event = change;
    backend->handleEvent(window);
  }
  EXPECT_EQ(game.calls, (std::vector<std::string>{"background", "foreground"}));
  // The left key is still down when the focus goes and no key-up ever follows, yet the stick is
  // released, and only once.
  EXPECT_EQ(pad, (std::vector<std::string>{"moved", "released"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // A false result from handleEvent is how a request to quit reaches the caller's loop.
  EXPECT_FALSE(backend->handleEvent(quit));
}

TEST(SdlAudioPlayerTest, RunsSilentlyWhenMutedOrWithoutSounds) {
  for (bool mute : {true, false}) {
    sdl::SdlAudioPlayer player(mute);
    // Playback goes through the AudioPlayer interface, while isSilent is asked of the concrete
    // player.
    AudioPlayer& audio = player;
    EXPECT_EQ(player.isSilent(), mute);  // the dummy driver opens when not muted
    audio.playBackgroundMusic("sounds/missing.mp3", true);
    // Only a silent player has to report the missing track as playing, since it keeps that state
    // without any sound. With an open device nothing is expected at this point.
    if (player.isSilent()) {
      EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    }
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    unsigned handle = audio.playEffect("sounds/missing.mp3", false);
    // Even a missing file yields a non-zero handle, and stopping that handle must be harmless.
    EXPECT_NE(handle, 0u);
    audio.stopEffect(handle);
    // Volumes above the top of the range are cut to 1 rather than kept or refused.
    audio.setEffectsVolume(2);
    EXPECT_EQ(audio.getEffectsVolume(), 1);
    audio.stopAllEffects();
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  }
}
