// Level selection: every level of the catalogue as a box on a horizontal strip that the player
// drags and that snaps to the nearest box in 0.2 s. The centred unlocked box starts its level
// when tapped, unless it needs a share the player has not made: then the share board asks.
#pragma once

#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Geometry.h"
#include "engine/KeyCode.h"
#include "engine/Ptr.h"
#include "game/screens/AbstractScene.h"

namespace engine {
class Touch;
}
class GameEvent;
class ShareLayer;
class UGLayer;
class UGLayerColor;

class ChapterScene : public AbstractScene {
 public:
  static constexpr float kPageSpacing = 250;
  static constexpr float kSnapSeconds = 0.2f;
  static constexpr float kTapTolerance = 35;

  ChapterScene();
  static ChapterScene* create();
  ~ChapterScene() override;

  void updateChapterLayer(engine::Vec2 delta);
  void updatePage(int n);
  void onMoveChapterDone();
  void updatePageAuto();
  void showCongratulationMessage();
  void backButtonClick(engine::Ref* item);
  void onKeyRelease(engine::KeyCode key);

  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);

  // The chapter scene listens to nothing.
  void processEvent(GameEvent*) {}
  void update(float dt) override;
  void onExit() override;

  UGLayerColor* getChapterLayer() const { return chapterLayer; }
  ShareLayer* getShareLayer() const { return shareLayer; }
  engine::Vec2 getStripHome() const { return stripHome; }
  engine::Size getBoxSize() const { return boxSize; }
  int getCurrentPage() const { return currentPage; }
  // Where the box of the current page is on the screen, locked or not.
  engine::Vec2 getCurrentBoxCentre() const;
  bool isAutoMoving() const { return autoMoving; }

 private:
  void initialize();
  void createLayers();
  void createLayersContent();
  void createStrip(float w, float h);
  engine::Node* createBox(int level);
  // Highlights the box under `p` (scene coordinates) and no other.
  void highlightBoxAt(engine::Vec2 p);
  bool stripContains(engine::Vec2 p) const;
  static bool boxContains(const engine::Node* box, engine::Vec2 q);
  int levelCount() const;

  UGLayer* backgroundLayer = nullptr;  // children of this scene
  UGLayer* contentLayer = nullptr;
  engine::Ptr<engine::EventListenerTouchOneByOne> touchListener;  // also kept by the dispatcher
  engine::Ptr<engine::EventListenerKeyboard> keyboardListener;    // also kept by the dispatcher
  UGLayerColor* chapterLayer = nullptr;  // child of the content layer
  ShareLayer* shareLayer = nullptr;      // child of this scene
  engine::Vec2 stripHome;
  engine::Size boxSize;
  int currentPage = 1;
  bool moved = false;
  bool autoMoving = false;
  engine::Vec2 touchStart;
  engine::Vec2 lastTouch;
};
