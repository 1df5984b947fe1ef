// The animation fixture with the shadow frames of the shipped sizes (shadow1 16 x 6, shadow2
// 40 x 10, shadow3 64 x 14) and a hero animation file with the five-hit combos.
#pragma once

#include "../visuals/AnimationFixture.h"

class ObjectsFixture : public AnimationFixture {
 protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    addFrame("shadow1.png", 16, 6);
    addFrame("shadow2.png", 40, 10);
    addFrame("shadow3.png", 64, 14);
    addFrames("f%d.png", 4);
  }

  // An animation of `frames` frames of one unit each at 10 FPS: it lasts frames / 10 seconds.
  static AnimationDesc tenth(const std::string& name, int frames) {
    AnimationDesc desc{name, 10, {}};
    for (int i = 0; i < frames; ++i) desc.frames.push_back({"f" + std::to_string(i % 4 + 1) + ".png", 1});
    return desc;
  }

  // attack_1..5 last 0.2 .. 0.6 s, frenzy_attack_1..5 0.3 .. 0.7 s.
  void writeHeroFile() const {
    std::vector<AnimationDesc> animations = {tenth("player_idle", 2), tenth("player_aerial_attack", 2)};
    for (int i = 1; i <= 5; ++i) {
      animations.push_back(tenth("player_attack_" + std::to_string(i), i + 1));
      animations.push_back(tenth("player_frenzy_attack_" + std::to_string(i), i + 2));
    }
    writeAnimations("player", animations);
  }
};
