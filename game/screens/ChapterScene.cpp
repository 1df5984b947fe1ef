/*
 * Shows the levels as a horizontal strip of boxes that is dragged by touch and snaps to one page
 * per level. A touch moves the strip, its end picks the nearest page, and a tap on that page's box
 * either fires the chosen level or opens the share board. Box tags and child order both carry the
 * level number, so boxes must be created in level order. While the strip is snapping or the share
 * board is visible, new touches are refused. Pages are measured from the strip's home position,
 * which createStrip must set before a page is selected.
 */
#include "game/screens/ChapterScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"
#include "game/screens/ShareLayer.h"
#include "game/screens/UGLayer.h"
#include "game/screens/UGLayerColor.h"
#include "game/screens/UGMenu.h"
#include "game/visuals/Face.h"

namespace {

const char* const kShareRequest = "IF YOU LIKE THIS GAME, PLEASE SHARE WITH YOUR FRIENDS. THANKS!";
const char* const kCongratulation = "YOU WON THIS GAME, PLEASE SHARE WITH YOUR FRIENDS. THANKS!";
// Pages count from 1, so this tag can never equal the current page.
constexpr int kLockedTag = -1;
const engine::Rect kPreviewCrop(0, 0, 160, 115);
constexpr float kNameMargin = 8;

void unsmoothed(engine::Sprite* sprite) {
  if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

void fireCode(View* view, int code) {
  GameEvent* event = GameEvent::create();
  event->setEventCode(code);
  view->fireEvent(event);
}

// Level is the running number over all chapters. If it is the third level of chapter 2, the name
// becomes "bg2_3_1.png"; the last number is fixed at 1.
std::string previewFrameName(const MapData& maps, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "bg%d_%d_%d.png", maps.getChapter(level), maps.getChapterLevel(level), 1);
  return name;
}

// The preview keeps the top-left 160 × 115 of its own frame.
void cropPreview(Face* preview) {
  engine::SpriteFrame* frame = preview->getSpriteFrame();
  if (!frame) return;
  // The frame may start anywhere in a shared texture, so the crop is added to its origin. Taking
  // the smaller size keeps a small frame from showing its neighbours' pixels.
  const engine::Rect source = frame->getRect();
  preview->setTextureRect(engine::Rect(source.origin.x + kPreviewCrop.origin.x, source.origin.y + kPreviewCrop.origin.y,
                                       std::min(kPreviewCrop.size.width, source.size.width),
                                       std::min(kPreviewCrop.size.height, source.size.height)));
}

// Long level names would run into the neighbouring boxes: such a name is shrunk to the box.
void fitInside(engine::Label* label, float width) {
  // A name 200 wide in a space of 150 is scaled to 0.75. Shorter names keep their size, and a
  // width of zero or less changes nothing.
  const float textWidth = label->getContentSize().width;
  if (textWidth > width && width > 0) label->setScale(width / textWidth);
}

}  // namespace

ChapterScene::ChapterScene() { initialize(); }

ChapterScene* ChapterScene::create() { return new ChapterScene(); }

ChapterScene::~ChapterScene() = default;

int ChapterScene::levelCount() const { return GameModel::getInstance()->getMapData()->getLevelSize(); }

void ChapterScene::initialize() {
  createLayers();
  createLayersContent();
  engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
  touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
  touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  // A cancelled touch is handled like an ended one, so the strip still snaps instead of stopping
  // between pages.
  touchListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
  dispatcher.addEventListenerWithSceneGraphPriority(touchListener.get(), this);
  keyboardListener = engine::EventListenerKeyboard::create();
  keyboardListener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { onKeyRelease(key); };
  dispatcher.addEventListenerWithSceneGraphPriority(keyboardListener.get(), this);
}

// The share board is added after the content it has to cover and stays invisible until it is asked
// for.
void ChapterScene::createLayers() {
  backgroundLayer = UGLayer::create();
  addChild(backgroundLayer);
  contentLayer = UGLayer::create();
  addChild(contentLayer);
  shareLayer = ShareLayer::create(this);
  shareLayer->setVisible(false);
  addChild(shareLayer);
}

void ChapterScene::createLayersContent() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  const float w = screen.width;
  const float h = screen.height;

  Face* background = Face::create();
  background->initWithFile("special-title_bkg-hd.png");
  unsmoothed(background);
  background->setPosition(w / 2, h / 2);
  backgroundLayer->addChild(background);

  Face* title = Face::createWithSpriteFrameName("chapter-title.png");
  unsmoothed(title);
  title->setPosition(w / 2, h - title->getContentSize().height / 2 - 20);
  contentLayer->addChild(title);

  UGMenu* menu = UGMenu::create();
  menu->setPosition(0, 0);
  contentLayer->addChild(menu);
  engine::MenuItemSprite* back = Utils::createButton("BACK", "button.png", "button.png");
  back->setCallback([this](engine::Ref* sender) { backButtonClick(sender); });
  back->setPosition(w / 2, back->getContentSize().height / 2 + 30);
  menu->addChild(back);
  setNamedNode("buttonback", back);

  createStrip(w, h);

  // Only the back button needs listing; the strip is guarded by the visibility check in
  // onTouchBegan.
  shareLayer->addParentButton(back);

  // A level played last that a shorter catalogue no longer holds shows the last box there is.
  const int lastPlayed = std::min(GameModel::getInstance()->getSavedData()->getLastLevelPlayed(), levelCount());
  // With no level played yet the strip stays at home. Otherwise it scrolls to the page from its
  // home position, and touches are refused until it arrives.
  if (lastPlayed >= 1) updatePage(lastPlayed);
}

void ChapterScene::createStrip(float w, float h) {
  const int n = levelCount();
  // Used only to measure a box and never added to the scene. The size must be known before
  // createBox runs, which places the preview and the name by it.
  Face* probe = Face::createWithSpriteFrameName("box-chapter.png");
  boxSize = probe->getContentSize();

  chapterLayer = UGLayerColor::create();
  chapterLayer->initWithColor(engine::Color4B(0, 0, 0, 0));
  // The strip itself is transparent; its boxes are not.
  chapterLayer->setCascadeOpacityEnabled(false);
  // An empty catalogue leaves an empty strip, which takes no touches.
  const float stripWidth = n > 0 ? (n - 1) * kPageSpacing + boxSize.width : 0;
  chapterLayer->setContentSize(engine::Size(stripWidth, h / 2));
  // The strip's position is its lower left corner. Half a box to the left of the middle puts the
  // first box in the centre of the screen, and for h = 640 the strip covers y from 160 to 480.
  chapterLayer->setPosition(w / 2 - boxSize.width / 2, h / 2 - (h / 2) / 2);
  stripHome = chapterLayer->getPosition();
  contentLayer->addChild(chapterLayer);

  // Level i becomes child i - 1, locked or not. onTouchEnded turns the child index back into a
  // level, so nothing else may be added to the strip.
  for (int i = 1; i <= n; ++i) {
    engine::Node* box = createBox(i);
    box->setPosition(boxSize.width / 2 + (i - 1) * kPageSpacing, chapterLayer->getContentSize().height / 2);
    chapterLayer->addChild(box);
  }
}

// A locked level gets a bare lock picture without preview or name. An open one carries its level
// as its tag, which is compared with the current page when it is tapped.
engine::Node* ChapterScene::createBox(int level) {
  GameModel* model = GameModel::getInstance();
  if (model->checkLevelLock(level)) {
    Face* lock = Face::createWithSpriteFrameName("box-chapter-lock.png");
    lock->setTag(kLockedTag);
    return lock;
  }
  const MapData& maps = *model->getMapData();
  Face* box = Face::createWithSpriteFrameName("box-chapter.png");
  unsmoothed(box);
  box->setTag(level);

  Face* preview = Face::createWithSpriteFrameName(previewFrameName(maps, level));
  unsmoothed(preview);
  preview->setPosition(boxSize.width / 2, boxSize.height / 2 - 10);
  cropPreview(preview);
  box->addChild(preview);

  char text[160];
  // Text longer than 159 characters is cut off, which would lose the level number at its end.
  std::snprintf(text, sizeof text, "%s - %d", maps.getLevelName(level).c_str(), maps.getChapterLevel(level));
  engine::Label* label = engine::Label::createWithBMFont("upheaval_36.fnt", text, engine::TextHAlignment::LEFT);
  label->setPosition(preview->getPosition() + engine::Vec2(0, preview->getContentSize().height / 2 + 12));
  fitInside(label, boxSize.width - 2 * kNameMargin);
  box->addChild(label);
  return box;
}

// --- Strip movement --------------------------------------------------------------------------

engine::Vec2 ChapterScene::getCurrentBoxCentre() const {
  // With a spacing of 200 and boxes 180 wide, page 3 has its centre at 90 + 400 = 490 in the
  // strip, before conversion to world coordinates.
  const float x = boxSize.width / 2 + static_cast<float>(currentPage - 1) * kPageSpacing;
  return chapterLayer->convertToWorldSpace(engine::Vec2(x, chapterLayer->getContentSize().height / 2));
}

// Vertical movement is ignored. There is no limit at the ends; updatePageAuto brings an
// overdragged strip back.
void ChapterScene::updateChapterLayer(engine::Vec2 delta) {
  chapterLayer->setPosition(chapterLayer->getPositionX() + delta.x, chapterLayer->getPositionY());
}

// Expects n between 1 and the level count; both callers here see to that. The target is counted
// from home and not from the current position, so drags leave no error behind: with a spacing of
// 200, page 3 is always 400 to the left of home.
void ChapterScene::updatePage(int n) {
  currentPage = n;
  const engine::Vec2 target = stripHome - engine::Vec2((n - 1) * kPageSpacing, 0);
  chapterLayer->runAction(engine::Sequence::create(engine::MoveTo::create(kSnapSeconds, target),
                                                   engine::CallFunc::create([this] { onMoveChapterDone(); })));
  // Stays set until the move's callback, and makes onTouchBegan refuse touches so that a drag
  // cannot fight the snap.
  autoMoving = true;
}

void ChapterScene::onMoveChapterDone() { autoMoving = false; }

// The nearest page; exactly half way rounds back.
void ChapterScene::updatePageAuto() {
  const int n = levelCount();
  if (n <= 0) return;
  const float dragged = stripHome.x - chapterLayer->getPositionX();
  // For 5 levels and a strip 980 wide a page counts as 196. Dragged 320 gives 1.63, which rounds
  // up to 2 and so page 3; dragged 250 gives 1.28 and page 2.
  const float pageWidth = chapterLayer->getContentSize().width / static_cast<float>(n);
  const float f = dragged / pageWidth;
  // Floor also works for a drag to the right past the first box: -150 / 196 is -0.77, the floor is
  // -1 and the fraction 0.23, so the page comes out as 0 and is raised to 1.
  int k = static_cast<int>(std::floor(f));
  if (f - std::floor(f) > 0.5f) k += 1;
  int page = k + 1;
  if (page < 1) page = 1;
  if (page > n) page = n;
  updatePage(page);
}

void ChapterScene::showCongratulationMessage() { shareLayer->show(kCongratulation); }

// --- Input -----------------------------------------------------------------------------------

bool ChapterScene::stripContains(engine::Vec2 p) const {
  const engine::Size size = chapterLayer->getContentSize();
  const engine::Vec2 centre = chapterLayer->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
  return Utils::isPointInRectangle(p, centre, size.width, size.height);
}

// A box's position is already its centre; q must be in the strip's coordinates.
bool ChapterScene::boxContains(const engine::Node* box, engine::Vec2 q) {
  const engine::Size size = box->getContentSize();
  return Utils::isPointInRectangle(q, box->getPosition(), size.width, size.height);
}

// Clearing each box before testing it removes the highlight from the one the finger has left.
// Locked boxes light up as well.
void ChapterScene::highlightBoxAt(engine::Vec2 p) {
  const engine::Vec2 q = p - chapterLayer->getPosition();
  for (engine::Node* box : chapterLayer->getChildren()) {
    flashOff(box);
    if (boxContains(box, q)) flashOn(box);
  }
}

bool ChapterScene::onTouchBegan(engine::Touch* touch) {
  if (shareLayer->isVisible() || autoMoving) return false;
  if (levelCount() <= 0) return false;
  // Tells the first move to measure from touchStart, since lastTouch still belongs to an earlier
  // touch.
  moved = false;
  const engine::Vec2 p = touch->getLocation();
  if (!stripContains(p)) return false;
  touchStart = p;
  highlightBoxAt(p);
  return true;
}

// Moves the strip by the step since the last report: a touch that starts at x = 300 and goes to
// 310 and 325 shifts it by 10 and then 15. The highlight comes last, because it depends on the
// strip's new position.
void ChapterScene::onTouchMoved(engine::Touch* touch) {
  const engine::Vec2 p = touch->getLocation();
  const engine::Vec2 delta = p - (moved ? lastTouch : touchStart);
  updateChapterLayer(delta);
  lastTouch = p;
  moved = true;
  highlightBoxAt(p);
}

void ChapterScene::onTouchEnded(engine::Touch* touch) {
  // Must come first, as it sets the page that the boxes are compared with. The snap itself takes
  // time, so the strip is still where the finger left it when the hit test runs.
  updatePageAuto();
  const engine::Vec2 p = touch->getLocation();
  // Only the start and end points count, on each axis separately, so a touch that wanders off and
  // returns is still a tap.
  const bool drag = std::fabs(p.x - touchStart.x) > kTapTolerance || std::fabs(p.y - touchStart.y) > kTapTolerance;

  // Only the box of the page the strip snaps to can be chosen; locked boxes match no page.
  const engine::Vec2 q = p - chapterLayer->getPosition();
  const std::vector<engine::Node*>& boxes = chapterLayer->getChildren();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    engine::Node* box = boxes[i];
    // With page 2 current, a tap on the visible edge of box 3 finds tag 3 and is passed over.
    if (!boxContains(box, q) || box->getTag() != currentPage) continue;
    if (!drag && box->getTag() != kLockedTag) {
      const int level = static_cast<int>(i) + 1;
      // A true result opens the level; a false one shows the share request instead and reports the
      // prompt.
      if (GameModel::getInstance()->checkLevelRequireSocial(level)) {
        DataEvent* event = DataEvent::create();
        event->setEventCode(EVENT_LEVEL_CHOSEN);
        event->setArgumentInt(box->getTag());
        fireEvent(event);
        // Once a level is chosen the strip takes no further touches, so a second tap cannot choose
        // again.
        engine::Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
      } else {
        shareLayer->show(kShareRequest);
        fireCode(this, EVENT_SHARE_PROMPT);
      }
    }
    flash(box);
    return;
  }
}

void ChapterScene::backButtonClick(engine::Ref* item) {
  fireCode(this, EVENT_OPEN_TITLE);
  handleFlashButton(item);
}

void ChapterScene::onKeyRelease(engine::KeyCode key) {
  if (key != engine::KeyCode::BACK) return;
  // Removed before the event is fired, so pressing back again cannot request the title twice.
  engine::Director::getInstance().getEventDispatcher().removeEventListener(keyboardListener.get());
  fireCode(this, EVENT_OPEN_TITLE);
}

// If the button is missing the cast gives null, which checkFlash ignores.
void ChapterScene::update(float) { checkFlash(dynamic_cast<engine::MenuItemSprite*>(getNamedNode("buttonback"))); }

// The strip, its boxes and the share board go with the children, so their raw pointers must not be
// used afterwards.
void ChapterScene::onExit() {
  AbstractScene::onExit();
  removeAllChildrenWithCleanup(true);
}
