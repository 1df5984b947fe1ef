// The screen on which a level is played. It simulates nothing: every frame it mirrors the game
// model and the running level (camera, timer, bars, score, depth order of the characters), and as
// the game model's only listener it shows what happens in the level before passing every model
// event on to the controller through its own View.
//
// Drawing order: white backdrop, world layer (scrolls with the camera), HUD menu (pause button),
// the stick's container, the action buttons, the HUD layer, the overlay layer (pause board,
// option board, chapter label).
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Animation.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/KeyCode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Node.h"
#include "engine/Ptr.h"
#include "game/app/GameEventListener.h"
#include "game/screens/AbstractScene.h"

class ControllerLayer;
class GameEvent;
class Level;
class Obj;
class OptionLayer;
class PadLayer;
class StatusBar;
class UGLayer;
class UGMenu;

class GameScene : public AbstractScene {
 public:
  // Like every scene, a new one starts in the release pool.
  GameScene();
  static GameScene* create();
  ~GameScene() override;

  // The per-frame step (scheduled by the handler at priority 2); the frame time is not used.
  void update(float dt) override;

  // Button callbacks; `sender` is the clicked menu item, or null when the back key (or the
  // handler's pause after an advertisement) triggered the action.
  void onPauseButtonClick(engine::Ref* sender);
  void onResumeButtonClick(engine::Ref* sender);
  void onOptionsButtonClick(engine::Ref* sender);
  void onQuitButtonClick(engine::Ref* sender);
  void onPauseBoardMoveDownDone();
  void onPauseBoardMoveUpDone();
  void onKeyRelease(engine::KeyCode keyCode);

  // Puts every face of `obj` into `layer` at z-order `z`, placed from the object's body.
  void addFacesToLayer(Obj* obj, engine::Node* layer, int z);
  // Takes every face of `obj` out of its parent, with cleanup.
  static void removeFaces(Obj* obj);

  // The game-model listener: presents the event, then passes it on through the View.
  void processEvent(GameEvent* event);

  // Effect callbacks, each given the node the action runs on.
  static void animationCallback(engine::Node* node);
  static void fadeInCallback(engine::Node* node);
  static void fadeOutCallback(engine::Node* node);
  static void almostDieCallback(engine::Node* node);
  static void selfDestroyCallback(engine::Node* node);

  // "%d" grouped by thousands with commas: 1234567 → "1,234,567".
  static std::string formatScore(int score);

  UGLayer* getWorldLayer() const { return worldLayer.get(); }
  UGLayer* getHudLayer() const { return hudLayer.get(); }
  UGLayer* getOverlayLayer() const { return overlayLayer.get(); }
  UGMenu* getHudMenu() const { return hudMenu.get(); }
  ControllerLayer* getControllerLayer() const { return controllerLayer.get(); }
  OptionLayer* getOptionLayer() const;
  PadLayer* getPadLayer() const { return padLayer.get(); }
  StatusBar* getHpBar() const { return hpBar.get(); }
  StatusBar* getAngryBar() const { return angryBar.get(); }
  StatusBar* getWpBar() const { return wpBar.get(); }
  StatusBar* getBossBar() const { return bossBar.get(); }
  engine::Label* getTimeLabel() const { return timeLabel.get(); }
  engine::Label* getScoreLabel() const { return scoreLabel.get(); }
  // True until the scene stopped listening to the game model (quit, hero dead, level won).
  bool isListeningToModel() const { return modelListener.get() != nullptr; }

  void onExit() override;

 private:
  void initialize();
  void createLayers();
  void createLayersContent();
  void createHud();
  void createPauseControls();
  void createModelListener();
  void createKeyboardListener();
  // Removes the model listener and the scene's touch and key listeners.
  void stopListening();

  // Per-frame step pieces.
  void refreshHud();
  void sortFacesByDepth();

  // Presentation of model events (GameScenePresentation.cpp).
  void presentLevelStarted();
  void presentCheckpointCleared();
  void presentHit(GameEvent* event);
  void presentEnemyStunned(GameEvent* event);
  void presentEnemyDying(GameEvent* event);
  void presentBossKilled(GameEvent* event);
  void presentHeroLanded();
  void presentCreepRespawned(GameEvent* event);
  void addObjectFaces(GameEvent* event);
  void removeObjectFaces(GameEvent* event);
  void addScenery(int chapter, int chapterLevel, Level* level);
  void createBossBar();
  // Registers the rapid blink of a dying character on `obj`'s "char" face.
  static void registerAlmostDieState(Obj* obj);
  // An empty face that shows `animation` (which may be null) and removes itself after it.
  engine::Sprite* addEffect(engine::Vec2 position, float scale, engine::Action* animation);
  // An effect's animation as Face::createState makes it (patterns "%d" from 1 to `count`, no
  // ping-pong); the frames are looked up again only when the sprite-frame cache changes.
  struct EffectAnimation {
    std::uint64_t builtFor = 0;                // the cache version it was built for
    engine::Ptr<engine::Animation> animation;  // null when the cache has none of its frames
  };
  static engine::Action* effectState(EffectAnimation& effect, const char* pattern, int count, float duration,
                                     bool loop);
  void passOn(GameEvent* event);
  // Runs one of the chapter label's ready-made slides.
  void slideChapterLabel(const char* name);
  int topZ() const;

  engine::Ptr<UGLayer> worldLayer;
  engine::Ptr<UGMenu> hudMenu;
  engine::Ptr<ControllerLayer> controllerLayer;
  engine::Ptr<PadLayer> padLayer;
  engine::Ptr<UGLayer> hudLayer;
  engine::Ptr<UGLayer> overlayLayer;

  engine::Ptr<StatusBar> hpBar;
  engine::Ptr<StatusBar> angryBar;
  engine::Ptr<StatusBar> wpBar;
  engine::Ptr<engine::Sprite> wpIcon;  // also named "wpicon"; kept here for the per-frame HUD
  engine::Ptr<StatusBar> bossBar;  // only in a level with a boss
  engine::Ptr<engine::Label> timeLabel;
  engine::Ptr<engine::Label> scoreLabel;
  // The two labels' figures as last formatted.
  struct Shown {
    int figure = std::numeric_limits<int>::min();
    std::string text;
  };
  Shown shownTime_;
  Shown shownScore_;
  // Every hit and stun shows the same frames.
  EffectAnimation hitFlash_;
  EffectAnimation blood_;
  EffectAnimation stars_;

  // Owned while registered with the game model; it holds a reference on this scene, so it is
  // dropped as soon as the scene stops listening.
  engine::Ptr<GameEventListener> modelListener;
  engine::Ptr<engine::EventListenerKeyboard> keyboardListener;
};
