/*
 * Fills the share board with a message and three buttons. The message label starts empty and gets
 * its text, width and place each time the board is shown, while the buttons are placed once. The
 * two share buttons only report the choice to the parent view, and the close button hides the
 * board.
 */
#include "game/screens/ShareLayer.h"

#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "game/app/EventCodes.h"
#include "game/model/GameModel.h"
#include "game/visuals/Face.h"

namespace {

// The board's y is 500 above the screen's middle: 660 on a screen 320 high, so it comes in
// downwards.
BoardLayer::Style shareStyle() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  return {"box-share.png", engine::Vec2(screen.width * 0.5f, screen.height * 0.5f + 500), "movedown", "moveup"};
}

}  // namespace

ShareLayer::ShareLayer(View* parentView) : BoardLayer(parentView, shareStyle()) { initialize(); }

ShareLayer* ShareLayer::create(View* parentView) { return new ShareLayer(parentView); }

void ShareLayer::initialize() {
  createLayers();
  createLayersContent();
}

void ShareLayer::createLayersContent() {
  const engine::Size board = getBoardSize();
  shareLabel = engine::Label::createWithBMFont("upheaval_36.fnt", "", engine::TextHAlignment::LEFT);
  // As a child of the board's face, the label moves along with it.
  getMenuFace()->addChild(shareLabel);

  // The buttons are 50 apart, with Facebook at the top, Twitter in the middle and this one lowest.
  okButton = addBoardButton("CLOSE :((", "pause-button.png", engine::Vec2(board.width * 0.5f, board.height * 0.5f - 75),
                            [this](engine::Ref* sender) { onOkButtonClick(sender); });
  shareFacebookButton =
      addBoardButton("FACEBOOK :)", "pause-button.png", engine::Vec2(board.width * 0.5f, board.height * 0.5f + 25),
                     [this](engine::Ref* sender) { onShareFacebookClick(sender); });
  shareTwitterButton =
      addBoardButton("TWITTER ^_^", "pause-button.png", engine::Vec2(board.width * 0.5f, board.height * 0.5f - 25),
                     [this](engine::Ref* sender) { onShareTwitterClick(sender); });

  setNamedNode("fadebackground", getBackgroundFade());
  setNamedNode("shareboard", getMenuFace());
  setNamedNode("labelshare", shareLabel);
  setNamedNode("buttonfacebook", shareFacebookButton);
  setNamedNode("buttontwitter", shareTwitterButton);
  setNamedNode("buttonok", okButton);
}

void ShareLayer::show(const std::string& text) {
  BoardLayer::show();
  if (!shareLabel) return;
  const engine::Size board = getBoardSize();
  shareLabel->setString(text);
  // The width is cut to whole units and held at 0 for boards narrower than 20, as a negative float
  // must not be cast to unsigned.
  shareLabel->setDimensions(static_cast<float>(static_cast<unsigned>(board.width - 20 > 0 ? board.width - 20 : 0)), 0);
  // Placed last because the height depends on the wrapped text: on a 300 by 200 board with text 40
  // high, the wrap width is 280 and the position (160, 168).
  shareLabel->setPosition(shareLabel->getDimensions().width * 0.5f + 20,
                          board.height - shareLabel->getContentSize().height * 0.5f - 12);
}

// The board stays open after a share click, so the other service can still be chosen.
void ShareLayer::onShareFacebookClick(engine::Ref* sender) {
  fireToParent(EVENT_SHARE_FACEBOOK);
  handleFlashButton(sender);
}

void ShareLayer::onShareTwitterClick(engine::Ref* sender) {
  fireToParent(EVENT_SHARE_TWITTER);
  handleFlashButton(sender);
}

void ShareLayer::onOkButtonClick(engine::Ref* sender) {
  hide();
  handleFlashButton(sender);
}
