// The title and chapter scenes as the handler installs them.
#include "game/app/SceneFactory.h"
#include "game/screens/PlaceholderScene.h"

AbstractScene* createTitleScene() { return new PlaceholderScene(); }

AbstractScene* createChapterScene() { return new PlaceholderScene(); }

AbstractScene* createGalleryScene() { return new PlaceholderScene(); }

void showCongratulationMessage(AbstractScene*) {}
