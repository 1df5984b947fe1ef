// The title screen: the title picture, a credit line, the logo, the start and options buttons and
// the small rate and share buttons. Each button fires its event; the options button opens the
// options board, and the back key asks before the application ends.
#pragma once

#include "engine/EventListenerKeyboard.h"
#include "engine/KeyCode.h"
#include "engine/Ptr.h"
#include "game/screens/AbstractScene.h"

class ConfirmLayer;
class GameEvent;
class OptionLayer;
class UGLayer;
class UGMenu;

class BeginScene : public AbstractScene {
 public:
  BeginScene();
  static BeginScene* create();
  ~BeginScene() override;

  void onStartGameClick(engine::Ref* item);
  void onOptionsClick(engine::Ref* item);
  void onRateClick(engine::Ref* item);
  void onShareFbClick(engine::Ref* item);
  void onShareTwClick(engine::Ref* item);
  void onKeyRelease(engine::KeyCode key);

  // The title scene listens to nothing.
  void processEvent(GameEvent*) {}
  // Held-state feedback of the buttons; the Twitter button is kept hidden and disabled.
  void update(float dt) override;
  void onExit() override;

  OptionLayer* getOptionLayer() const { return optionLayer; }
  ConfirmLayer* getConfirmLayer() const { return confirmLayer; }

 private:
  void initialize();
  void createLayers();
  void createLayersContent();
  engine::MenuItemSprite* addButton(engine::MenuItemSprite* button, const char* name,
                                    void (BeginScene::*callback)(engine::Ref*));
  engine::MenuItemSprite* button(const char* name) const;

  UGLayer* backgroundLayer = nullptr;  // children of this scene
  UGLayer* contentLayer = nullptr;
  UGMenu* menu = nullptr;
  OptionLayer* optionLayer = nullptr;
  ConfirmLayer* confirmLayer = nullptr;
  engine::Ptr<engine::EventListenerKeyboard> keyboardListener;  // also kept by the dispatcher
};
