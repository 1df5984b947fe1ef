// A running game whose interface frames have known sizes (plain textures stand in for the sprite
// sheets), with helpers to touch buttons and drag through the engine's input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/MenuItem.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "tests/app/GameHarness.h"

namespace screens {

inline void addFrame(const std::string& name, int width, int height) {
  engine::Texture* texture =
      engine::Texture::createFromPixels(width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255));
  engine::SpriteFrameCache::getInstance().addSpriteFrame(
      engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height))), name);
}

inline void addInterfaceFrames() {
  addFrame("box-chapter.png", 200, 150);
  addFrame("box-chapter-lock.png", 200, 150);
  addFrame("box-option.png", 300, 200);
  addFrame("box-confirm.png", 300, 160);
  addFrame("box-share.png", 320, 240);
  addFrame("button.png", 160, 40);
  addFrame("button-small.png", 100, 36);
  addFrame("button-close.png", 30, 30);
  addFrame("pause-button.png", 160, 40);
  addFrame("button-rate.png", 40, 40);
  addFrame("button-share-fb.png", 40, 40);
  addFrame("button-share-tw.png", 40, 40);
  addFrame("logo.png", 300, 80);
  addFrame("chapter-title.png", 240, 40);
}

class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(engine::Size frame = engine::Size(960, 640)) : game(frame) {}

  void start(int levels, const std::string& save, const std::vector<int>& shareGated = {}) {
    // Unreadable sheets in front of the built ones keep the frames of known size below.
    for (const char* sheet : {"game.plist", "game-objects.plist", "game-maps-1.plist", "game-maps-2.plist"})
      harness::writeBytes(game.files.content() / sheet, "");
    addInterfaceFrames();
    game.useAssets(levels, save, shareGated);
    if (!catalogue.empty()) game.files.setCatalogueAsset(catalogue);
    game.launch();
    game.settle();
  }

  // A touch that begins and ends on the centre of a node, between frames.
  void tap(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  }
  void tapAt(engine::Vec2 p) {
    engine::Input::getInstance().touchBegan(1, p);
    engine::Input::getInstance().touchEnded(1, p);
  }
  void drag(engine::Vec2 from, engine::Vec2 to) {
    engine::Input::getInstance().touchBegan(1, from);
    engine::Input::getInstance().touchMoved(1, to);
    engine::Input::getInstance().touchEnded(1, to);
  }
  // Frames of 1/60 s covering at least `seconds`.
  void wait(float seconds) { game.frames(static_cast<int>(seconds * 60) + 2); }

  harness::Game game;
  // The catalogue's JSON when a test needs its own level names (else `levels` plain ones).
  std::string catalogue;
};

}  // namespace screens
