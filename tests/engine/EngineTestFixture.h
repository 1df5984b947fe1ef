// A running empty scene on a clean director, with frames of exactly 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance().reset();
    engine::FileUtils::getInstance().setSearchPaths({std::string(BRAWLVEX_TEST_FIXTURES) + "/engine"});
    scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
  }
  void TearDown() override { engine::Director::getInstance().reset(); }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance().drawFrame(1.0f / 60);
  }

  engine::Scene* scene = nullptr;  // kept by the director
};
