/*
 * Routes each pad callback by the state of the game at that moment: to the running game scene as
 * an event while a level is in play, otherwise to the menu focus. No scene pointer is kept between
 * callbacks, so a scene change or a pause takes effect with the next input. Stick releases pass a
 * weaker test than moves and presses: the game scene must be listening to the model, but need not
 * be playing.
 */
#include "game/screens/ControlPadBridge.h"

#include "engine/ControlPad.h"
#include "engine/Director.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/model/GameModel.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuFocus.h"

namespace {

// Null when nothing runs, when the running scene is of another type (the cast fails), or when the
// game scene is not listening to the model.
GameScene* runningGameScene() {
  auto* scene = dynamic_cast<GameScene*>(engine::Director::getInstance().getRunningScene());
  return scene && scene->isListeningToModel() ? scene : nullptr;
}

void fireCode(GameScene* scene, int code) {
  auto* event = GameEvent::create();
  event->setEventCode(code);
  scene->fireEvent(event);
}

}  // namespace

void ControlPadBridge::install() {
  engine::ControlPad& pad = engine::ControlPad::getInstance();
  pad.onStickMoved = &ControlPadBridge::onStickMoved;
  pad.onStickReleased = &ControlPadBridge::onStickReleased;
  // The handler takes an int, so the enum is cast here and cast back in onButtonPressed().
  pad.onButtonPressed = [](engine::ControlPad::Button button) { onButtonPressed(static_cast<int>(button)); };
  pad.onButtonReleased = nullptr;
}

void ControlPadBridge::uninstall() {
  engine::ControlPad& pad = engine::ControlPad::getInstance();
  pad.onStickMoved = nullptr;
  pad.onStickReleased = nullptr;
  pad.onButtonPressed = nullptr;
  pad.onButtonReleased = nullptr;
}

GameScene* ControlPadBridge::playingScene() {
  GameScene* scene = runningGameScene();
  if (!scene || GameModel::getInstance()->getGameState() != GAME_STATE_PLAYING) return nullptr;
  return scene;
}

void ControlPadBridge::onStickMoved(float angle) {
  GameScene* scene = playingScene();
  if (!scene) {
    MenuFocus::move(angle);
    return;
  }
  // Play takes over from the menus, so a focus left from an earlier menu is dropped before the
  // event goes out.
  MenuFocus::clear();
  auto* event = DataEvent::create();
  event->setEventCode(EVENT_STICK_MOVED);
  event->setArgumentFloat(angle);
  scene->fireEvent(event);
}

void ControlPadBridge::onStickReleased() {
  MenuFocus::release();
  // A release always goes through, so a hero never keeps walking after a pause.
  if (GameScene* scene = runningGameScene()) fireCode(scene, EVENT_STICK_RELEASED);
}

void ControlPadBridge::onButtonPressed(int button) {
  const auto pressed = static_cast<engine::ControlPad::Button>(button);
  if (!playingScene()) {
    // Menus: any of the buttons chooses (a controller's A is its jump); the back key goes back.
    MenuFocus::activate();
    return;
  }
  MenuFocus::clear();
  // Each case asks for the playing scene again after the focus was cleared, and does nothing if
  // there is none by then.
  switch (pressed) {
    case engine::ControlPad::Button::PUNCH:
      if (GameScene* scene = playingScene()) fireCode(scene, EVENT_PUNCH_PRESSED);
      break;
    case engine::ControlPad::Button::JUMP:
      if (GameScene* scene = playingScene()) fireCode(scene, EVENT_JUMP_PRESSED);
      break;
    case engine::ControlPad::Button::PAUSE:
      // As a tap on the pause button: the button is disabled while the board is up.
      if (GameScene* scene = playingScene()) scene->onPauseButtonClick(scene->getNamedNode("buttonpause"));
      break;
  }
}
