// A running scene on a clean director, a sprite sheet made in memory and a scratch content
// directory where tests write animation files ("ani-<key>.plist") and images.
#pragma once

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "game/visuals/AnimationCatalogue.h"

// One frame of an animation: the name it has in the sprite frame cache and the value written as
// its Duration.
struct FrameDesc {
  std::string name;
  float duration;
};
struct AnimationDesc {
  std::string name;
  float fps;
  std::vector<FrameDesc> frames;
};

// The text of an animation file with these animations.
inline std::string animationPlist(const std::vector<AnimationDesc>& animations) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
  text += "<key>Animations</key><array>\n";
  for (const AnimationDesc& animation : animations) {
    text += "<dict><key>Properties</key><dict><key>Animation</key><string>" + animation.name +
            "</string><key>FPS</key><real>" + std::to_string(animation.fps) + "</real></dict>\n";
    text += "<key>Frames</key><array>\n";
    for (const FrameDesc& frame : animation.frames) {
      text += "<dict><key>FrameName</key><string>" + frame.name + "</string><key>Duration</key><real>" +
              std::to_string(frame.duration) + "</real></dict>\n";
    }
    text += "</array></dict>\n";
  }
  text += "</array></dict></plist>\n";
  return text;
}

class AnimationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The director and both caches are shared by the whole process, so they are emptied before the
    // new scene and sheet are made.
    engine::Director::getInstance().reset();
    // The process id keeps parallel runs apart and the counter keeps the tests of one run apart,
    // so no test finds files of another.
    dir = std::filesystem::temp_directory_path() /
          ("brawlvex-visuals-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(dir);
    // The scratch directory is the only search path, so a test sees only the files it wrote there.
    engine::FileUtils::getInstance().setSearchPaths({dir.string()});
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::AnimationCache::getInstance().removeAll();
    // Four bytes a pixel, all 255, make an opaque white sheet of 256 x 64.
    sheet = engine::Texture::createFromPixels(256, 64, std::vector<std::uint8_t>(256 * 64 * 4, 255));
    scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    AnimationCatalogue::load(catalogue);
  }
  void TearDown() override {
    // Gives back the references that load() took, before the director and caches are emptied.
    AnimationCatalogue::clear(catalogue);
    engine::Director::getInstance().reset();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::AnimationCache::getInstance().removeAll();
    // This form of remove_all reports through the error code instead of throwing, so a failed
    // cleanup does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // A frame of the in-memory sheet, width x height pixels.
  void addFrame(const std::string& name, float width = 8, float height = 8) {
    // Every frame starts at the sheet's corner, so frames overlap and differ only in name and
    // size. A size beyond 256 x 64 would reach past the sheet.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(sheet.get(), engine::Rect(0, 0, width, height)), name);
  }
  // Frames 1 to count of a pattern such as "guard_idle%d.png".
  void addFrames(const std::string& pattern, int count) {
    for (int i = 1; i <= count; ++i) {
      char name[128];
      // The pattern is used as a printf format, so it needs exactly one integer conversion.
      // "guard_idle%d.png" with a count of 2 gives guard_idle1.png and guard_idle2.png. Names over
      // 127 characters are cut short.
      std::snprintf(name, sizeof name, pattern.c_str(), i);
      addFrame(name);
    }
  }
  void writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  void writeAnimations(const std::string& key, const std::vector<AnimationDesc>& animations) const {
    // The key "guard" becomes ani-guard.plist, the name the game looks up for that key.
    writeFile("ani-" + key + ".plist", animationPlist(animations));
  }
  // A plain white PNG of the given size.
  void writeImage(const std::string& name, int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    // The last argument is the length of a row in bytes, four for each pixel.
    stbi_write_png((dir / name).string().c_str(), width, height, 4, pixels.data(), width * 4);
  }

  // Runs the director by hand at 1/60 s a frame, so 60 frames make one second whatever the real
  // time.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance().drawFrame(1.0f / 60);
  }

  // The count lives inside the function so that it can be defined in a header and still be one
  // value for all tests that include it.
  static int& counter() {
    static int value = 0;
    return value;
  }

  std::filesystem::path dir;
  // Holds a reference of its own, so the sheet stays alive for later addFrame() calls even when
  // the frame cache has been emptied.
  engine::Ptr<engine::Texture> sheet;
  engine::Scene* scene = nullptr;  // kept by the director
  AnimationList catalogue;         // one reference on each entry
};
