/*
 * Drives a pop-up board through named states that are registered as actions on two sprites, the
 * fade and the board. Showing and hiding only start those states; the callback at the end of a
 * slide finishes the change by enabling buttons or hiding the layer. Own buttons are usable only
 * between the end of the in-slide and the start of the out-slide, and the owner's buttons are
 * given back only after the out-slide. A subclass must call createLayers before it adds buttons,
 * and after onExit the board cannot be shown again.
 */
#include "game/screens/BoardLayer.h"

#include "engine/CallFunc.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Texture.h"
#include "game/app/DataEvent.h"
#include "game/app/GameEvent.h"
#include "game/app/View.h"
#include "game/model/GameModel.h"
#include "game/model/Utils.h"
#include "game/screens/UGLayer.h"
#include "game/screens/UGMenu.h"
#include "game/visuals/Face.h"

namespace {

const char* const kFadeImage = "special-fade-background.png";
// Equal to the slide time, so the darkening and the movement end together.
constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kBoardStepPriority = 3;

}  // namespace

// Only stores its arguments. The sprites and the menu stay null until createLayers runs.
BoardLayer::BoardLayer(View* parentView, const Style& style) : parentView(parentView), style(style) {}

BoardLayer::~BoardLayer() = default;

engine::Size BoardLayer::screenSize() { return GameModel::getInstance()->getDisplayResolutionSize(); }

// Gives an empty size before createLayers and after onExit.
engine::Size BoardLayer::getBoardSize() const { return menuFace ? menuFace->getContentSize() : engine::Size(); }

void BoardLayer::createLayers() {
  const engine::Size screen = screenSize();
  const engine::Vec2 centre(screen.width * 0.5f, screen.height * 0.5f);

  container = UGLayer::create();
  addChild(container);

  backgroundFade = Face::create();
  backgroundFade->initWithFile(kFadeImage);
  if (backgroundFade->getTexture()) backgroundFade->getTexture()->setAliasTexParameters();
  backgroundFade->setPosition(centre);
  // Starts fully transparent, so nothing is darkened before the first fade-in.
  backgroundFade->setOpacity(0);
  backgroundFade->registerState("fadein", engine::FadeIn::create(kFadeSeconds));
  backgroundFade->registerState("fadeout", engine::FadeOut::create(kFadeSeconds));
  container->addChild(backgroundFade);

  menuFace = Face::createWithSpriteFrameName(style.boardFrame);
  menuFace->setPosition(style.restPosition);
  // The zero-length move puts the board at its starting point before the real slide. With a 960 ×
  // 640 screen and a rest position of (480, 900), it jumps there and then travels 580 units down
  // to (480, 320). The callback runs last, so the buttons wake up only when the board has arrived.
  menuFace->registerState(style.inSlideState,
                          engine::Sequence::create(engine::MoveTo::create(0, style.restPosition),
                                                   engine::MoveTo::create(kSlideSeconds, centre),
                                                   engine::CallFunc::create([this] { onShown(); })));
  menuFace->registerState(style.outSlideState,
                          engine::Sequence::create(engine::MoveTo::create(0, centre),
                                                   engine::MoveTo::create(kSlideSeconds, style.restPosition),
                                                   engine::CallFunc::create([this] { onHidden(); })));
  container->addChild(menuFace);

  boardMenu = UGMenu::create();
  boardMenu->setPosition(0, 0);
  menuFace->addChild(boardMenu);

  scheduleUpdateWithPriority(kBoardStepPriority);
}

// An empty text selects the image-only button. The menu must already exist, since the button is
// added to it at once. The button starts disabled because the board starts hidden, and onShown
// enables it.
engine::MenuItemSprite* BoardLayer::addBoardButton(const std::string& text, const std::string& frame,
                                                   engine::Vec2 position,
                                                   std::function<void(engine::Ref*)> callback, bool heldFlash) {
  engine::MenuItemSprite* button = text.empty() ? Utils::createButton(frame, frame) : Utils::createButton(text, frame, frame);
  button->setCallback(std::move(callback));
  button->setPosition(position);
  button->setEnabled(false);
  boardMenu->addChild(button);
  ownButtons.push_back(button);
  if (heldFlash) flashButtons.push_back(button);
  return button;
}

// Null is dropped here, which lets enableParentButton go through the list without checks. The list
// holds references, so the buttons outlive their removal from the owner's menu.
void BoardLayer::addParentButton(engine::MenuItem* button) {
  if (button) parentButtons.emplace_back(button);
}

// The owner's buttons are disabled before the slide starts, so a click cannot reach them while the
// board is on its way.
void BoardLayer::show() {
  if (!menuFace) return;  // gone with its scene
  setVisible(true);
  enableParentButton(false);
  backgroundFade->setState("fadein");
  menuFace->setState(style.inSlideState);
}

// Own buttons go dead at once, but the owner's stay disabled until onHidden, so during the slide
// neither set responds.
void BoardLayer::hide() {
  if (!menuFace) return;
  enableButton(false);
  backgroundFade->setState("fadeout");
  menuFace->setState(style.outSlideState);
}

void BoardLayer::onShown() { enableButton(true); }

// Enables all listed parent buttons, whatever their state was before show().
void BoardLayer::onHidden() {
  setVisible(false);
  enableParentButton(true);
}

void BoardLayer::enableButton(bool enabled) {
  for (engine::MenuItemSprite* button : ownButtons) button->setEnabled(enabled);
}

void BoardLayer::enableParentButton(bool enabled) {
  for (const engine::Ptr<engine::MenuItem>& button : parentButtons) button->setEnabled(enabled);
}

void BoardLayer::update(float) {
  for (engine::MenuItemSprite* button : flashButtons) checkFlash(button);
}

// The children go away here, so the raw pointers and button lists are cleared with them. A null
// menuFace is what turns later show() and hide() calls into no-ops.
void BoardLayer::onExit() {
  AbstractLayer::onExit();
  unscheduleUpdate();
  removeAllChildrenWithCleanup(true);
  container = nullptr;
  backgroundFade = nullptr;
  menuFace = nullptr;
  boardMenu = nullptr;
  ownButtons.clear();
  flashButtons.clear();
}

void BoardLayer::fireToParent(int code) {
  GameEvent* event = GameEvent::create();
  event->setEventCode(code);
  if (parentView) parentView->fireEvent(event);
}

// The int argument needs a DataEvent; its float argument keeps its default.
void BoardLayer::fireToParent(int code, int argument) {
  DataEvent* event = DataEvent::create();
  event->setEventCode(code);
  event->setArgumentInt(argument);
  if (parentView) parentView->fireEvent(event);
}
