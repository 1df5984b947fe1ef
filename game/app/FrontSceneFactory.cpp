// The title, chapter and gallery scenes as the handler and the delegate install them.
#include "game/app/SceneFactory.h"
#include "game/screens/BeginScene.h"
#include "game/screens/ChapterScene.h"
#include "game/screens/GalleryScene.h"

AbstractScene* createTitleScene() { return BeginScene::create(); }

AbstractScene* createChapterScene() { return ChapterScene::create(); }

AbstractScene* createGalleryScene() { return GalleryScene::create(); }

void showCongratulationMessage(AbstractScene* chapterScene) {
  if (auto* chapter = dynamic_cast<ChapterScene*>(chapterScene)) chapter->showCongratulationMessage();
}
