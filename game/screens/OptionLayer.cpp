/*
 * Fills the options board with the two switches and the close button, and turns clicks into events
 * for the parent view. The board keeps no copy of the settings: a click sends the opposite of the
 * saved value, and the labels are then read afresh from the saved data.
 */
#include "game/screens/OptionLayer.h"

#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "game/app/EventCodes.h"
#include "game/model/GameModel.h"
#include "game/model/SavedData.h"

namespace {

// The y of -500 lies below the screen's bottom edge, so the first action named is the upward one.
BoardLayer::Style optionStyle() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  return {"box-option.png", engine::Vec2(screen.width * 0.5f, -500), "moveup", "movedown"};
}

SavedData* saved() { return GameModel::getInstance()->getSavedData(); }

// The text of a button made by Utils::createButton is the first child of each image.
void setButtonText(engine::MenuItemSprite* button, const std::string& text) {
  // Each image carries its own label; updating just one would bring back the old text when the
  // button switches images.
  for (engine::Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
    // A missing image, or one without children, is skipped.
    if (!image || image->getChildren().empty()) continue;
    if (auto* label = dynamic_cast<engine::Label*>(image->getChildren().front())) label->setString(text);
  }
}

}  // namespace

OptionLayer::OptionLayer(View* parentView) : BoardLayer(parentView, optionStyle()) { initialize(); }

OptionLayer* OptionLayer::create(View* parentView) { return new OptionLayer(parentView); }

std::string OptionLayer::optionText(const char* name, bool on) { return std::string(name) + " - " + (on ? "ON" : "OFF"); }

void OptionLayer::initialize() {
  createLayers();
  createLayersContent();
}

void OptionLayer::createLayersContent() {
  const engine::Size board = getBoardSize();
  // The switches sit 50 apart: on a board 300 high, music is at y 160 and sound effects at 110.
  musicButton = addBoardButton(optionText("MUSIC", saved()->isMusicOn()), "button.png",
                               engine::Vec2(board.width * 0.5f, board.height * 0.5f + 10),
                               [this](engine::Ref* sender) { onMusicButtonClick(sender); });
  sfxButton = addBoardButton(optionText("SFX", saved()->isSfxOn()), "button.png",
                             engine::Vec2(board.width * 0.5f, board.height * 0.5f - 40),
                             [this](engine::Ref* sender) { onSfxButtonClick(sender); });
  closeButton = addBoardButton("", "button-close.png", engine::Vec2(board.width, board.height),
                               [this](engine::Ref* sender) { onCloseButtonClick(sender); }, false);
}

void OptionLayer::refreshLabels() {
  setButtonText(musicButton, optionText("MUSIC", saved()->isMusicOn()));
  setButtonText(sfxButton, optionText("SFX", saved()->isSfxOn()));
}

// The handler stores and saves the new setting before the fire returns; the label then shows it.
void OptionLayer::onMusicButtonClick(engine::Ref* sender) {
  // The event carries the new value, not the current one: with music on it sends 0.
  fireToParent(EVENT_MUSIC_TOGGLED, saved()->isMusicOn() ? 0 : 1);
  refreshLabels();
  handleFlashButton(sender);
}

void OptionLayer::onSfxButtonClick(engine::Ref* sender) {
  fireToParent(EVENT_SFX_TOGGLED, saved()->isSfxOn() ? 0 : 1);
  refreshLabels();
  handleFlashButton(sender);
}

// Unlike the switches, closing sends no event from here.
void OptionLayer::onCloseButtonClick(engine::Ref*) { hide(); }
