// The gallery: browsing the object kinds and their states with wrap-around.
#include <gtest/gtest.h>

#include "engine/Label.h"
#include "game/objects/Man.h"
#include "game/screens/GalleryScene.h"
#include "game/visuals/Face.h"
#include "tests/app/GameHarness.h"

namespace {

class Gallery : public ::testing::Test {
 protected:
  void SetUp() override {
    game.useAssets(20, "1$1$1$0$-1");
    game.launch();
    game.app->openGallery();
    game.settle();
    // The cast gives null if any other scene is running, and the fatal check then ends the test
    // before its body can use the pointer.
    gallery = dynamic_cast<GalleryScene*>(game.scene());
    ASSERT_NE(gallery, nullptr);
  }
  harness::Game game;
  GalleryScene* gallery = nullptr;
};

// The list opens at its first kind, "agent". One step back lands on the last, "zombie", and one
// step forward returns to "agent".
TEST_F(Gallery, KindsWrapAroundBothWays) {
  EXPECT_EQ(GalleryScene::objectKeyList().size(), 39u);
  EXPECT_EQ(game.sceneName(), "gallery");
  EXPECT_EQ(gallery->getCharacterLabel()->getString(), "agent");
  gallery->onPreviousCharacterClick(nullptr);
  game.frames(1);
  EXPECT_EQ(gallery->getCharacterLabel()->getString(), "zombie");
  gallery->onNextCharacterClick(nullptr);
  game.frames(1);
  EXPECT_EQ(gallery->getCharacterLabel()->getString(), "agent");
}

TEST_F(Gallery, StatesWrapAndAKindChangeStartsAtItsFirstState) {
  const std::vector<std::string> states = gallery->getStateNames();
  // At least two states are needed, because states[1] is read further down.
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(gallery->getStateLabel()->getString(), states.front());
  gallery->onPreviousAnimationClick(nullptr);
  game.frames(1);
  EXPECT_EQ(gallery->getStateLabel()->getString(), states.back());
  // The previous click left the last state showing, so the first click here wraps to the first
  // state and the second moves to index 1.
  gallery->onNextAnimationClick(nullptr);
  gallery->onNextAnimationClick(nullptr);
  game.frames(1);
  EXPECT_EQ(gallery->getStateLabel()->getString(), states[1]);

  // The kind changes while state 1 is showing, so an index of 0 afterwards proves a reset and not
  // a value that was never moved.
  gallery->onNextCharacterClick(nullptr);
  gallery->onNextCharacterClick(nullptr);
  game.frames(1);
  EXPECT_EQ(gallery->getCharacterLabel()->getString(), "baseball_batter");
  EXPECT_EQ(gallery->getAnimationIndex(), 0);
  ASSERT_FALSE(gallery->getStateNames().empty());
  EXPECT_EQ(gallery->getStateLabel()->getString(), gallery->getStateNames().front());
}

TEST_F(Gallery, EveryKindLoadsItsFacesUnderTheNames) {
  // The list has 39 kinds, so 39 clicks from "agent" visit each one once and end on "agent" again,
  // which the check after the loop confirms.
  for (std::size_t i = 0; i < GalleryScene::objectKeyList().size(); ++i) {
    gallery->onNextCharacterClick(nullptr);
    game.frames(1);
    EXPECT_FALSE(gallery->getObject()->getFaces().empty()) << gallery->getCurrentKey();
    // A big kind must not hide the names or the buttons drawn in the same layer.
    for (Face* face : gallery->getObject()->getFaces())
      EXPECT_LT(face->getLocalZOrder(), gallery->getStateLabel()->getLocalZOrder()) << gallery->getCurrentKey();
  }
  EXPECT_EQ(gallery->getCurrentKey(), "agent");
}

}  // namespace
