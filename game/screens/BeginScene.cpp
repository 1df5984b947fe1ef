/*
 * Builds the title screen in its constructor and turns clicks and the back key into events or
 * board changes. Buttons are registered by name as they are made, and later steps fetch them by
 * that name: the boards' parent lists and the held-state check both do so. Starting the game,
 * rating and sharing go out as events through this scene's own View, while options and the quit
 * question are handled by child boards. The layers must exist before their content, and the
 * buttons before the boards' parent lists are filled.
 */
#include "game/screens/BeginScene.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Texture.h"
#include "game/app/EventCodes.h"
#include "game/app/GameEvent.h"
#include "game/model/GameModel.h"
#include "game/model/Utils.h"
#include "game/screens/ConfirmLayer.h"
#include "game/screens/OptionLayer.h"
#include "game/screens/UGLayer.h"
#include "game/screens/UGMenu.h"
#include "game/visuals/Face.h"

namespace {

const char* const kCreditText = "A BRAWLVEX STREET STORY";
// The buttons the boards disable while they are up, in this order.
const char* const kBoardParentButtons[] = {"buttonstartgame", "buttonoption", "buttonfacebook", "buttontwitter",
                                           "buttonrate"};
// The buttons whose held state shows, in this order.
const char* const kFlashButtons[] = {"buttonstartgame", "buttonoption", "buttonfacebook", "buttontwitter",
                                     "buttonrate"};

// Sends an event that carries a code and no arguments; the scene passes itself as the View.
void fireCode(View* view, int code) {
  GameEvent* event = GameEvent::create();
  event->setEventCode(code);
  view->fireEvent(event);
}

// Turns off smoothing so that scaled pixel art keeps hard edges. The setting belongs to the
// texture, so sprites sharing that texture share the setting too. A sprite without a texture is
// left alone.
void unsmoothed(engine::Sprite* sprite) {
  if (sprite->getTexture()) sprite->getTexture()->setAliasTexParameters();
}

}  // namespace

BeginScene::BeginScene() { initialize(); }

BeginScene* BeginScene::create() { return new BeginScene(); }

BeginScene::~BeginScene() = default;

// The listener's lambda captures this scene as a raw pointer, and the member reference lets
// onStartGameClick take the same listener out of the dispatcher later.
void BeginScene::initialize() {
  createLayers();
  createLayersContent();
  keyboardListener = engine::EventListenerKeyboard::create();
  keyboardListener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { onKeyRelease(key); };
  engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keyboardListener.get(),
                                                                                              this);
}

// The boards are added after the menu they have to cover and start invisible. Both receive this
// scene.
void BeginScene::createLayers() {
  backgroundLayer = UGLayer::create();
  addChild(backgroundLayer);
  contentLayer = UGLayer::create();
  addChild(contentLayer);
  menu = UGMenu::create();
  menu->setPosition(0, 0);
  addChild(menu);
  optionLayer = OptionLayer::create(this);
  optionLayer->setVisible(false);
  addChild(optionLayer);
  confirmLayer = ConfirmLayer::create(this);
  confirmLayer->setVisible(false);
  addChild(confirmLayer);
}

// Wraps the member function in a lambda bound to this scene and registers the item under its name.
// It does not add the item to the menu; createLayersContent does that once all positions are set.
engine::MenuItemSprite* BeginScene::addButton(engine::MenuItemSprite* item, const char* name,
                                              void (BeginScene::*callback)(engine::Ref*)) {
  item->setCallback([this, callback](engine::Ref* sender) { (this->*callback)(sender); });
  setNamedNode(name, item);
  return item;
}

// Gives null for a name that is not registered or a node of another type.
engine::MenuItemSprite* BeginScene::button(const char* name) const {
  return dynamic_cast<engine::MenuItemSprite*>(getNamedNode(name));
}

void BeginScene::createLayersContent() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  const float w = screen.width;
  const float h = screen.height;

  Face* title = Face::create();
  title->initWithFile("special-title_bkg-hd.png");
  unsmoothed(title);
  title->setPosition(w / 2, h / 2);
  backgroundLayer->addChild(title);

  engine::Label* credit = engine::Label::createWithBMFont("upheaval_36.fnt", kCreditText, engine::TextHAlignment::CENTER);
  // Positions are centres with y pointing up, so half the height is taken off to put the top edge
  // 10 units below the top of the screen.
  credit->setPosition(w / 2, h - credit->getContentSize().height / 2 - 10);
  contentLayer->addChild(credit);

  Face* logo = Face::createWithSpriteFrameName("logo.png");
  unsmoothed(logo);
  const float logoHeight = logo->getContentSize().height;
  logo->setPosition(w / 2, credit->getPositionY() - credit->getContentSize().height / 2 - logoHeight / 2 - 10);
  contentLayer->addChild(logo);

  // The options line lies halfway up the space below the logo, less a 30 unit gap. With h = 640, a
  // credit 40 high and a logo 200 high, the credit is centred at 610, the logo at 480 with its
  // bottom at 380, and the line at (380 - 30) / 2 = 175; the start button then sits at 220.
  const float line = (logo->getPositionY() - logoHeight / 2 - 30) * 0.5f;

  engine::MenuItemSprite* start =
      addButton(Utils::createButton("START GAME", "button.png", "button.png"), "buttonstartgame", &BeginScene::onStartGameClick);
  start->setPosition(w / 2, line + 45);
  engine::MenuItemSprite* options =
      addButton(Utils::createButton("OPTIONS", "button.png", "button.png"), "buttonoption", &BeginScene::onOptionsClick);
  options->setPosition(w / 2, line);

  // The small buttons sit on the options line from the left edge, 8 units apart.
  engine::MenuItemSprite* rate =
      addButton(Utils::createButton("button-rate.png", "button-rate.png"), "buttonrate", &BeginScene::onRateClick);
  // With three buttons 40 wide the centres come out at 28, 76 and 124, since each one starts from
  // the right edge of the one before.
  rate->setPosition(rate->getContentSize().width / 2 + 8, line);
  engine::MenuItemSprite* facebook = addButton(Utils::createButton("button-share-fb.png", "button-share-fb.png"),
                                               "buttonfacebook", &BeginScene::onShareFbClick);
  const float rateRight = rate->getPositionX() + rate->getContentSize().width / 2;
  facebook->setPosition(rateRight + facebook->getContentSize().width / 2 + 8, line);
  engine::MenuItemSprite* twitter = addButton(Utils::createButton("button-share-tw.png", "button-share-tw.png"),
                                              "buttontwitter", &BeginScene::onShareTwClick);
  const float facebookRight = facebook->getPositionX() + facebook->getContentSize().width / 2;
  twitter->setPosition(facebookRight + twitter->getContentSize().width / 2 + 8, line);

  for (engine::MenuItemSprite* item : {facebook, twitter, rate, start, options}) menu->addChild(item);

  // The lookup by name works only after the addButton calls above; a misspelt name would pass null
  // here.
  for (const char* name : kBoardParentButtons) optionLayer->addParentButton(button(name));
  for (const char* name : kBoardParentButtons) confirmLayer->addParentButton(button(name));
}

void BeginScene::onStartGameClick(engine::Ref* item) {
  // A back key during the fade to the chapters must not reach this screen any more.
  engine::Director::getInstance().getEventDispatcher().removeEventListener(keyboardListener.get());
  // A disabled item takes no second click, so the chapters are requested once.
  if (auto* menuItem = dynamic_cast<engine::MenuItem*>(item)) menuItem->setEnabled(false);
  fireCode(this, EVENT_OPEN_CHAPTERS);
  handleFlashButton(item);
}

void BeginScene::onOptionsClick(engine::Ref* item) {
  optionLayer->show();
  handleFlashButton(item);
}

void BeginScene::onRateClick(engine::Ref* item) {
  fireCode(this, EVENT_RATE);
  handleFlashButton(item);
}

void BeginScene::onShareFbClick(engine::Ref* item) {
  fireCode(this, EVENT_SHARE_FACEBOOK);
  handleFlashButton(item);
}

void BeginScene::onShareTwClick(engine::Ref* item) {
  fireCode(this, EVENT_SHARE_TWITTER);
  handleFlashButton(item);
}

// Back closes the options board if it is showing, and otherwise opens the confirm board.
void BeginScene::onKeyRelease(engine::KeyCode key) {
  if (key != engine::KeyCode::BACK) return;
  if (optionLayer->isVisible()) {
    optionLayer->hide();
  } else {
    confirmLayer->show();
  }
}

// Overlays follow the current held state of the buttons, so repeated calls change nothing until
// that state changes.
void BeginScene::update(float) {
  for (const char* name : kFlashButtons) checkFlash(button(name));
  // Applied again on each update, because the button is among the boards' parent buttons and a
  // closing board can enable those again.
  if (engine::MenuItemSprite* twitter = button("buttontwitter")) {
    twitter->setVisible(false);
    twitter->setEnabled(false);
  }
}

// The base class leaves first, while the children still exist. Afterwards the raw layer pointers
// must not be used; the named buttons stay alive through the registry.
void BeginScene::onExit() {
  AbstractScene::onExit();
  removeAllChildrenWithCleanup(true);
}
