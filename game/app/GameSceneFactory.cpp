// The game scene as the handler installs it. A plain stand-in until the game scene exists.
#include "engine/Director.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/app/SceneFactory.h"
#include "game/model/GameModel.h"
#include "game/screens/PlaceholderScene.h"

AbstractScene* createGameScene() { return new PlaceholderScene(); }

// What the pause button does: only a level in transit or in play can be paused.
void pauseGameScene(AbstractScene* gameScene) {
  const int state = GameModel::getInstance()->getGameState();
  if (state != GAME_STATE_TRANSIT && state != GAME_STATE_PLAYING) return;
  GameEvent* event = GameEvent::create();
  event->setEventCode(EVENT_PAUSE);
  gameScene->fireEvent(event);
}
