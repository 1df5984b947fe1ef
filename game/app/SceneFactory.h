// The scenes the game-flow handler installs, built in one place so that each screen's subsystem
// supplies its own: the title and chapter scenes (game/app/FrontSceneFactory.cpp) and the game
// scene (game/app/GameSceneFactory.cpp).
#pragma once

class AbstractScene;

AbstractScene* createTitleScene();
AbstractScene* createChapterScene();
AbstractScene* createGameScene();
AbstractScene* createGalleryScene();

// The game scene's pause-button handler, as if the pause button were clicked with no button.
void pauseGameScene(AbstractScene* gameScene);
// The chapter scene's message after the last level.
void showCongratulationMessage(AbstractScene* chapterScene);
