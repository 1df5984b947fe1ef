/*
 * Builds the node tree of the playing screen once, then on each frame copies the running level's
 * figures into the bars and labels and reorders the characters' faces by depth. Construction goes
 * from layers to content to listeners, since the content is put into the layers and the handlers
 * use both. Pausing is a chain driven by the board's slides: the click sends the pause event and
 * starts them, the end of the slide down enables the board's buttons, and the end of the slide up
 * sends the resume event. Quitting and leaving the stage both cut the scene off from the model
 * first.
 */
#include "game/screens/GameScene.h"

#include <cstdio>

#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/TextAlignment.h"
#include "game/app/DataEvent.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/level/Level.h"
#include "game/model/GameModel.h"
#include "game/model/Utils.h"
#include "game/objects/Body.h"
#include "game/objects/Man.h"
#include "game/objects/Obj.h"
#include "game/objects/Zombie.h"
#include "game/screens/ControllerLayer.h"
#include "game/screens/NamedActions.h"
#include "game/screens/OptionLayer.h"
#include "game/screens/PadLayer.h"
#include "game/screens/UGLayer.h"
#include "game/screens/UGLayerColor.h"
#include "game/screens/UGMenu.h"
#include "game/visuals/Face.h"
#include "game/visuals/StatusBar.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr float SLIDE_TIME = 0.5f;
constexpr float FADE_TIME = 0.5f;
constexpr float BOARD_RISE = 500.0f;  // the pause board rests this far above the centre
constexpr float LABEL_RISE = 200.0f;  // the chapter label rests this far above the centre
constexpr float BAR_X = 130.0f;       // right edge of the hero's bars
// These two divide the hero's AP and WP into the 0 to 1 range that the bars are given: an AP of 45
// gives 45 / 90 = 0.5.
constexpr float FULL_ANGRY = 90.0f;
constexpr float FULL_WP = 100.0f;

Size displaySize() { return GameModel::getInstance()->getDisplayResolutionSize(); }

void alias(engine::Sprite* sprite) {
  // The setting is made on the texture, not on the sprite, so it reaches whatever else draws from
  // the same texture. A null sprite, or one without a texture, is passed over.
  if (sprite && sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

// The bar is anchored at the middle of its right edge, so the x it is placed at is where it ends.
// placeBarBelow relies on this to line up bars of different widths on their right side.
StatusBar* makeBar(const char* frameFile, const char* contentFile) {
  auto* bar = StatusBar::create();
  bar->initWithParameter(frameFile, contentFile);
  bar->setAnchorPoint(Vec2(1, 0.5f));
  return bar;
}

engine::Sprite* makeIcon(const char* file) {
  auto* icon = engine::Sprite::create(file);
  alias(icon);
  return icon;
}

Face* makeFaceFromFile(const char* file) {
  Face* face = Face::create();
  face->initWithFile(file);
  alias(face);
  return face;
}

engine::MenuItem* namedItem(const AbstractScene* scene, const char* name) {
  // The cast is unchecked and callers use the result at once, so `name` must already be
  // registered, and with a menu item.
  return static_cast<engine::MenuItem*>(scene->getNamedNode(name));
}

Face* namedFace(const AbstractScene* scene, const char* name) { return static_cast<Face*>(scene->getNamedNode(name)); }

// The bar's left edge, whatever its anchor.
float leftEdge(const engine::Node* node) { return node->getBoundingBox().minX(); }
float bottomEdge(const engine::Node* node) { return node->getBoundingBox().minY(); }

// Places an icon centred beside a bar, its right edge 10 pixels left of the bar.
void placeIconBeside(engine::Sprite* icon, const engine::Node* bar) {
  const float width = icon->getContentSize().width;
  // For a bar whose left edge is at 60 and an icon 30 wide, the centre lands at 60 - 10 - 15 = 35,
  // so the icon covers 20 to 50.
  icon->setPosition(Vec2(leftEdge(bar) - 10 - width * 0.5f, bar->getPositionY()));
}

// Places a bar (anchor (1, 0.5)) at x 130 with its top edge `gap` below `top`.
void placeBarBelow(engine::Node* bar, float top, float gap) {
  // The y axis points up, so going down means subtracting. With `top` 640, a gap of 20 and a bar
  // 40 high, the centre is at 640 - 20 - 20 = 600; the bottom edge, 580, is then the `top` for the
  // next bar.
  bar->setPosition(Vec2(BAR_X, top - gap - bar->getContentSize().height * 0.5f));
}

engine::Action* slide(Vec2 from, Vec2 to, std::function<void()> done) {
  // The first move takes no time and only puts the node at `from`, so the slide covers the same
  // path wherever the node was when it started. An empty `done` means that nothing is called at
  // the end.
  return engine::Sequence::create(engine::MoveTo::create(0, from), engine::MoveTo::create(SLIDE_TIME, to),
                                  done ? engine::CallFunc::create(std::move(done)) : nullptr);
}

}  // namespace

GameScene::GameScene() { initialize(); }

GameScene* GameScene::create() { return new GameScene(); }

GameScene::~GameScene() = default;

void GameScene::initialize() {
  createLayers();
  createLayersContent();
  createModelListener();
  createKeyboardListener();
}

void GameScene::createLayers() {
  const Size size = displaySize();

  auto* backdrop = UGLayerColor::create();
  backdrop->initWithColor(engine::Color4B(255, 255, 255, 255));
  // This and the following layers all go in at z-order 0, so the order of these calls alone
  // decides what covers what. Moving one of them changes the picture.
  addChild(backdrop, 0);

  worldLayer = UGLayer::create();
  addChild(worldLayer.get(), 0);

  hudMenu = UGMenu::create();
  hudMenu->setPosition(Vec2(0, 0));
  addChild(hudMenu.get(), 0);

  // The stick's catchment area is this container: the left half of the screen.
  auto* stickArea = UGLayer::create();
  stickArea->setPosition(Vec2(0, 0));
  stickArea->setContentSize(Size(size.width * 0.5f, size.height));
  stickArea->setVisible(true);
  addChild(stickArea, 0);
  controllerLayer = new ControllerLayer(this);
  stickArea->addChild(controllerLayer.get());

  padLayer = new PadLayer(this);
  addChild(padLayer.get(), 0);

  hudLayer = UGLayer::create();
  addChild(hudLayer.get(), 0);

  overlayLayer = UGLayer::create();
  addChild(overlayLayer.get(), 0);
}

void GameScene::createLayersContent() {
  createHud();
  createPauseControls();
}

void GameScene::createHud() {
  // The layout is a chain: the pause button hangs on the top right corner, the first bar on the
  // top edge, each further bar on the one above it, the icons on their bars and the score on the
  // pause button. A changed picture size therefore shifts what follows, and the creation order has
  // to stay.
  const Size size = displaySize();

  auto* pauseButton = Utils::createButton("pause.png", "pause.png");
  const Size pauseSize = pauseButton->getContentSize();
  pauseButton->setAnchorPoint(Vec2(0.5f, 0.5f));
  pauseButton->setPosition(
      Vec2(size.width - pauseSize.width * 0.5f - 10, size.height - pauseSize.height * 0.5f - 10));
  pauseButton->setEnabled(true);
  pauseButton->setCallback([this](engine::Ref* sender) { onPauseButtonClick(sender); });
  hudMenu->addChild(pauseButton);
  // Registered by name because onPauseBoardMoveUpDone looks it up to enable it again.
  setNamedNode("buttonpause", pauseButton);

  hpBar = makeBar("special-bar-hp.png", "special-bar-hp-content.png");
  placeBarBelow(hpBar.get(), size.height, 20);
  hpBar->setValue(1.0f);
  hudLayer->addChild(hpBar.get());
  auto* hpIcon = makeIcon("special-icon-hp.png");
  placeIconBeside(hpIcon, hpBar.get());
  hudLayer->addChild(hpIcon);

  angryBar = makeBar("special-bar-angry.png", "special-bar-angry-content.png");
  placeBarBelow(angryBar.get(), bottomEdge(hpBar.get()), 10);
  angryBar->setValue(0);
  hudLayer->addChild(angryBar.get());
  auto* angryIcon = makeIcon("special-icon-angry.png");
  placeIconBeside(angryIcon, angryBar.get());
  hudLayer->addChild(angryIcon);

  wpBar = makeBar("special-bar-wp.png", "special-bar-wp-content.png");
  placeBarBelow(wpBar.get(), bottomEdge(angryBar.get()), 10);
  wpBar->setValue(0);
  // The bar and its icon stay hidden until refreshHud finds a WP above zero, and they disappear
  // again when it falls back.
  wpBar->setVisible(false);
  hudLayer->addChild(wpBar.get());
  wpIcon = makeIcon("special-icon-wp.png");
  placeIconBeside(wpIcon.get(), wpBar.get());
  wpIcon->setVisible(false);
  hudLayer->addChild(wpIcon.get());
  setNamedNode("wpicon", wpIcon.get());

  // The text stays empty until the first refreshHud writes the time.
  timeLabel = engine::Label::createWithBMFont("upheaval_60-hd.fnt", "");
  timeLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
  timeLabel->setPosition(Vec2(size.width * 0.5f, size.height - 40));
  hudLayer->addChild(timeLabel.get());

  // With a pause button 60 wide centred at x 920, the score's right edge is at 920 - 30 - 10 =
  // 880. Caption and figure share that edge, so a longer score grows to the left, away from the
  // button.
  const float scoreRight = pauseButton->getPositionX() - pauseSize.width * 0.5f - 10;
  auto* scoreCaption = engine::Label::createWithBMFont("upheaval_36.fnt", "SCORE", engine::TextHAlignment::RIGHT);
  scoreCaption->setAnchorPoint(Vec2(1, 0.5f));
  scoreCaption->setPosition(Vec2(scoreRight, pauseButton->getPositionY() + 10));
  hudLayer->addChild(scoreCaption);

  scoreLabel = engine::Label::createWithBMFont("upheaval_36.fnt", "0", engine::TextHAlignment::RIGHT);
  scoreLabel->setAnchorPoint(Vec2(1, 0.5f));
  scoreLabel->setPosition(Vec2(scoreRight, pauseButton->getPositionY() - 10));
  hudLayer->addChild(scoreLabel.get());
}

void GameScene::createPauseControls() {
  const Size size = displaySize();
  const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
  // On a screen 640 high the centre is at y 320 and the resting place at 820, so the board is out
  // of sight as long as it reaches less than 180 below its own centre.
  const Vec2 boardRest = centre + Vec2(0, BOARD_RISE);

  Face* fade = makeFaceFromFile("special-fade-background.png");
  fade->setPosition(centre);
  // The background stays in the tree for the scene's whole life and is merely transparent until
  // the "fadein" state runs.
  fade->setOpacity(0);
  fade->registerState("fadein", engine::FadeIn::create(FADE_TIME));
  fade->registerState("fadeout", engine::FadeOut::create(FADE_TIME));
  overlayLayer->addChild(fade);
  setNamedNode("fadebackground", fade);

  auto* board = Face::createWithSpriteFrameName("box-pause.png");
  alias(board);
  const Size boardSize = board->getContentSize();
  board->setPosition(boardRest);
  // Both slides are built once and started later by name. Their callbacks hold the scene as a bare
  // pointer: a counted reference would form a ring, since the scene's tree owns the board and the
  // board owns its states.
  board->registerState("movedown", slide(boardRest, centre, [this] { onPauseBoardMoveDownDone(); }));
  board->registerState("moveup", slide(centre, boardRest, [this] { onPauseBoardMoveUpDone(); }));
  auto* boardMenu = UGMenu::create();
  boardMenu->setPosition(Vec2(0, 0));
  board->addChild(boardMenu);
  overlayLayer->addChild(board);
  setNamedNode("pauseboard", board);

  auto* optionBoard = new OptionLayer(this);
  optionBoard->setVisible(false);
  overlayLayer->addChild(optionBoard);
  setNamedNode("optionlayer", optionBoard);

  struct BoardButton {
    const char* text;
    float dy;
    void (GameScene::*callback)(engine::Ref*);
    const char* name;
  };
  static const BoardButton boardButtons[] = {
      {"RESUME", 25, &GameScene::onResumeButtonClick, "buttonresume"},
      {"OPTIONS", -25, &GameScene::onOptionsButtonClick, "buttonoption"},
      {"QUIT GAME", -75, &GameScene::onQuitButtonClick, "buttonquitgame"},
  };
  for (const BoardButton& spec : boardButtons) {
    auto* button = Utils::createButton(spec.text, "pause-button.png", "pause-button.png");
    // For a board 300 high the buttons sit at y 175, 125 and 75, measured from the board's lower
    // left corner because the menu is at its origin.
    button->setPosition(Vec2(boardSize.width * 0.5f, boardSize.height * 0.5f + spec.dy));
    // A button takes clicks only after the board has arrived; see onPauseBoardMoveDownDone.
    button->setEnabled(false);
    // The member pointer is copied so that the lambda does not depend on the loop's `spec`.
    auto callback = spec.callback;
    button->setCallback([this, callback](engine::Ref* sender) { (this->*callback)(sender); });
    boardMenu->addChild(button);
    setNamedNode(spec.name, button);
    optionBoard->addParentButton(button);
  }

  auto* chapterLabel = engine::Label::createWithBMFont("upheaval_36.fnt", "");
  const Vec2 labelRest = centre + Vec2(0, LABEL_RISE);
  // With a board 300 high this is 170 above the centre, which is 20 above the board's top edge
  // once the board has come down.
  const Vec2 labelShown = centre + Vec2(0, boardSize.height * 0.5f + 20);
  chapterLabel->setPosition(labelRest);
  auto* labelActions = NamedActions::create();
  labelActions->setAction("movedown", slide(labelRest, labelShown, nullptr));
  labelActions->setAction("moveup", slide(labelShown, labelRest, nullptr));
  // A plain label has no named states like those of a Face, so its two slides travel with it as
  // its user object, where slideChapterLabel picks them up.
  chapterLabel->setUserObject(labelActions);
  overlayLayer->addChild(chapterLabel);
  setNamedNode("chapterlevellabel", chapterLabel);
}

void GameScene::createModelListener() {
  modelListener = GameEventListener::create();
  modelListener->setHandlerObject(this);
  modelListener->setHandlerFunction(gameEventHandler(&GameScene::processEvent));
  GameModel::getInstance()->addEventListener(modelListener.get());
}

void GameScene::createKeyboardListener() {
  keyboardListener = engine::EventListenerKeyboard::create();
  keyboardListener->onKeyReleased = [this](engine::KeyCode code, engine::Event*) { onKeyRelease(code); };
  engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
      keyboardListener.get(), this);
}

void GameScene::stopListening() {
  // This can run more than once, for example on quitting and again in onExit; the null test keeps
  // the model part to the first time, while the dispatcher calls are repeated. Clearing the
  // pointer may release the last reference on the scene, so a caller that goes on using the scene
  // needs its own, as onQuitButtonClick and processEvent have.
  if (modelListener) {
    GameModel::getInstance()->removeEventListener(modelListener.get());
    modelListener = nullptr;  // drops the listener and with it its reference on this scene
  }
  auto& dispatcher = engine::Director::getInstance().getEventDispatcher();
  if (keyboardListener) dispatcher.removeEventListener(keyboardListener.get());
  dispatcher.removeEventListenersForTarget(controllerLayer.get());
  dispatcher.removeEventListenersForTarget(padLayer.get());
}

// --- Per-frame step ---------------------------------------------------------------------------

void GameScene::update(float) {
  GameModel* model = GameModel::getInstance();
  Level* level = model->getCurrentLevel();
  // refreshHud and sortFacesByDepth use the level without a test of their own, so this one has to
  // come before them.
  if (!level) return;

  // The camera, in every state.
  worldLayer->setPosition(Vec2(-level->getAirX(), 0));

  const int state = model->getGameState();
  // refreshHud does not run in the won state, so without this line the boss's bar would stay at
  // the last fraction drawn during play.
  if (state == GAME_STATE_WON && level->getBoss() && bossBar) bossBar->setValue(0);
  // In the other states, such as a pause, bars, figures and depth order stay as they were last
  // set.
  if (state == GAME_STATE_PLAYING || state == GAME_STATE_DEAD) {
    refreshHud();
    sortFacesByDepth();
  }
}

void GameScene::refreshHud() {
  Level* level = GameModel::getInstance()->getCurrentLevel();
  Man* hero = level->getMan();

  // Formatted again only when the figure changes: this runs every frame.
  const int time = static_cast<int>(level->getGameTime());
  // The figure starts at the lowest int, so the first frame writes the text even for time 0. The
  // cast drops the fraction: 12.9 shows as 12.
  if (time != shownTime_.figure) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", time);
    shownTime_ = {time, text};
  }
  timeLabel->setString(shownTime_.text);

  if (hero) hpBar->setValue(hero->getHP() / hero->getMaxHP());
  Zombie* boss = level->getBoss();
  // Both tests are needed: the bar comes into being only when the level-started event is
  // presented, and only for a level with a boss.
  if (boss && bossBar) bossBar->setValue(boss->getHP() / boss->getMaxHP());
  if (hero) {
    angryBar->setValue(hero->getAP() / FULL_ANGRY);
    const float wp = hero->getWP() / FULL_WP;
    wpBar->setValue(wp);
    // At exactly 0 the bar disappears altogether rather than standing there empty.
    wpBar->setVisible(wp > 0);
    if (wpIcon) wpIcon->setVisible(wp > 0);
  }
  if (level->getScore() != shownScore_.figure) shownScore_ = {level->getScore(), formatScore(level->getScore())};
  scoreLabel->setString(shownScore_.text);
}

std::string GameScene::formatScore(int score) {
  std::string text = std::to_string(score);
  // The minus sign is not a digit: "-123" has three digits and so gets no comma, where counting
  // its four characters would give "-,123".
  const int digits = static_cast<int>(text.size()) - (score < 0 ? 1 : 0);
  const int commas = (digits - 1) / 3;
  for (int i = 0; i < commas; ++i) {
    // Commas go in from the right, and each one already inserted lengthens the text. For 1234567
    // the first goes in at 7 - 3 = 4, giving "1234,567"; the second at 8 - 3 - 4 = 1, giving
    // "1,234,567".
    const int at = static_cast<int>(text.size()) - 3 - 4 * i;
    text.insert(static_cast<std::size_t>(at), ",");
  }
  return text;
}

namespace {

// Characters lower on the screen (smaller y, nearer the viewer) are drawn in front. Every such
// face is reordered, moved or not: a reorder also makes it the last of its z-order, and that
// order among equals is kept as it always was.
[[gnu::always_inline]] inline void sortByDepth(const Obj* obj, float height) {
  // On a screen 640 high, a character at y 200 gets z 440 and one at y 100 gets z 540, so the
  // lower one covers the other.
  const int z = static_cast<int>(height - obj->getPosition().y);
  for (Face* face : obj->getFaces()) {
    engine::Node* parent = face->getParent();
    // Faces that are neither shadow nor character keep the z-order they were added with, and a
    // face that is in no layer has nothing to be reordered in.
    if (parent && (face->isShadowFace() || face->isCharFace())) parent->reorderChild(face, z);
  }
}

}  // namespace

void GameScene::sortFacesByDepth() {
  Level* level = GameModel::getInstance()->getCurrentLevel();
  // The order of the calls below settles ties. As a reordered face becomes the last of its
  // z-order, at equal height the hero is drawn over the awake enemies, the boss over the hero, and
  // the boss's creeps over the boss.
  const float height = displaySize().height;
  // A sleeping enemy is hidden and stands still; it is sorted again from the frame it wakes.
  for (const Zombie* enemy : level->getAwakeZombies()) sortByDepth(enemy, height);
  if (const Man* hero = level->getMan()) sortByDepth(hero, height);
  if (const Zombie* boss = level->getBoss()) sortByDepth(boss, height);
  for (const Zombie* creep : *level->getBossCreep()) sortByDepth(creep, height);
}

// --- Pause board ------------------------------------------------------------------------------

void GameScene::slideChapterLabel(const char* name) {
  engine::Node* label = getNamedNode("chapterlevellabel");
  // The unchecked cast counts on createPauseControls having stored a NamedActions as the label's
  // user object; if there is none, the label stays where it is.
  if (auto* actions = static_cast<NamedActions*>(label->getUserObject())) label->runAction(actions->getAction(name));
}

void GameScene::onPauseButtonClick(engine::Ref* sender) {
  if (auto* button = dynamic_cast<engine::MenuItem*>(sender)) button->setEnabled(false);
  const int state = GameModel::getInstance()->getGameState();
  // A click may also pause during a transit, whereas the back key gets here only while the state
  // is playing.
  if (state != GAME_STATE_PLAYING && state != GAME_STATE_TRANSIT) return;
  // The pause event goes out at once, before the board has moved; its counterpart, the resume
  // event, waits until the slide up has ended.
  auto* event = GameEvent::create();
  event->setEventCode(EVENT_PAUSE);
  fireEvent(event);
  namedFace(this, "fadebackground")->setState("fadein");
  namedFace(this, "pauseboard")->setState("movedown");
  slideChapterLabel("movedown");
}

void GameScene::onPauseBoardMoveDownDone() {
  for (const char* name : {"buttonresume", "buttonoption", "buttonquitgame"}) namedItem(this, name)->setEnabled(true);
}

void GameScene::onResumeButtonClick(engine::Ref* sender) {
  // From the back key the sender is null, so there is no button to disable or flash, but the board
  // still goes up.
  if (auto* button = dynamic_cast<engine::MenuItem*>(sender)) {
    button->setEnabled(false);
    handleFlashButton(sender);
  }
  // These calls only start the movement. The resume event follows from onPauseBoardMoveUpDone when
  // the board's half-second slide is over.
  namedFace(this, "fadebackground")->setState("fadeout");
  namedFace(this, "pauseboard")->setState("moveup");
  slideChapterLabel("moveup");
}

// Play resumes only once the board is out of sight.
void GameScene::onPauseBoardMoveUpDone() {
  auto* event = GameEvent::create();
  event->setEventCode(EVENT_RESUME);
  fireEvent(event);
  namedItem(this, "buttonpause")->setEnabled(true);
}

void GameScene::onOptionsButtonClick(engine::Ref* sender) {
  getOptionLayer()->show();
  if (sender) handleFlashButton(sender);
}

void GameScene::onQuitButtonClick(engine::Ref* sender) {
  if (auto* button = dynamic_cast<engine::MenuItem*>(sender)) button->setEnabled(false);
  engine::Ptr<GameScene> keepAlive(this);  // the handler replaces this scene while we are here
  // Listening ends before the quit event goes out, so model events raised while the level is being
  // left are no longer presented or passed on by this scene.
  stopListening();
  auto* event = DataEvent::create();
  event->setEventCode(EVENT_QUIT_LEVEL);
  fireEvent(event);
  if (sender) handleFlashButton(sender);
}

void GameScene::onKeyRelease(engine::KeyCode keyCode) {
  // Back peels off one layer at a time: during play it pauses, with the option board open it
  // closes only that board, and on the bare pause board it resumes. In other states it does
  // nothing.
  if (keyCode != engine::KeyCode::BACK) return;
  const int state = GameModel::getInstance()->getGameState();
  if (state == GAME_STATE_PLAYING) {
    onPauseButtonClick(nullptr);
  } else if (state == GAME_STATE_PAUSED) {
    OptionLayer* optionBoard = getOptionLayer();
    if (optionBoard->isVisible()) {
      optionBoard->hide();
    } else {
      onResumeButtonClick(nullptr);
    }
  }
}

OptionLayer* GameScene::getOptionLayer() const { return static_cast<OptionLayer*>(getNamedNode("optionlayer")); }

// --- Faces ------------------------------------------------------------------------------------

void GameScene::addFacesToLayer(Obj* obj, engine::Node* layer, int z) {
  // Null is accepted, so callers can hand over an event's object without testing it.
  if (!obj || !layer) return;
  Body* body = obj->getBody();
  for (Face* face : obj->getFaces()) {
    // Without a body the faces are still added, but keep their own position, scale and visibility.
    if (body) {
      // Each face has its own offset from the object: with the object at (300, 120) and an offset
      // of (0, -10) it is placed at (300, 110).
      face->setPosition(obj->getPosition() + face->getOOVector());
      face->setFlippedX(body->isFlipX());
      face->setScale(body->getScale());
      // A character face keeps the anchor it already has; the others take the body's.
      if (!face->isCharFace()) face->setAnchorPoint(body->getAnchorPoint());
      face->setVisible(body->isVisible());
    }
    // A face has one parent: an object announced twice moves its faces rather than losing them.
    if (face->getParent()) face->removeFromParentAndCleanup(false);
    layer->addChild(face, z);
  }
}

void GameScene::removeFaces(Obj* obj) {
  if (!obj) return;
  // Clearing a face's user object below can release the last reference on the object while the
  // loop is still walking its list of faces.
  engine::Ptr<Obj> keepAlive(obj);
  for (Face* face : obj->getFaces()) {
    // A dying face carries its object; taken out early, the pair would keep each other alive.
    face->setUserObject(nullptr);
    if (face->getParent()) face->removeFromParentAndCleanup(true);
  }
}

void GameScene::onExit() {
  // A scene replaced by any other road than the three that stop listening must not go on
  // presenting (and forwarding) model events from off stage.
  stopListening();
  // A dying enemy's face holds the enemy as its user object while the enemy holds the face;
  // break those pairs before the faces leave with the world layer.
  if (worldLayer) {
    // Only direct children are visited, which is enough because addFacesToLayer puts the faces
    // straight into the layer.
    for (engine::Node* child : worldLayer->getChildren()) child->setUserObject(nullptr);
  }
  // The base class leaves the stage with the children still attached; they are taken out only
  // afterwards.
  AbstractScene::onExit();
  removeAllChildrenWithCleanup(true);
}
