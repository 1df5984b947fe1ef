// The game scene as the handler installs it.
#include "game/app/SceneFactory.h"
#include "game/screens/GameScene.h"

AbstractScene* createGameScene() { return new GameScene(); }

// As if the pause button were clicked without a button; the scene itself checks the game state.
void pauseGameScene(AbstractScene* gameScene) {
  if (auto* scene = dynamic_cast<GameScene*>(gameScene)) scene->onPauseButtonClick(nullptr);
}
