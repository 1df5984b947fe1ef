/*
 * Puts a question and two buttons on a board and binds each button to its handler, one ending the
 * application through the director, the other hiding the board. The image, the position and the
 * names of the two moves go to the base class through confirmStyle().
 */
#include "game/screens/ConfirmLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "game/model/GameModel.h"
#include "game/visuals/Face.h"

namespace {

BoardLayer::Style confirmStyle() {
  const engine::Size screen = GameModel::getInstance()->getDisplayResolutionSize();
  return {"box-confirm.png", engine::Vec2(screen.width * 0.5f, -500), "moveup", "movedown"};
}

}  // namespace

ConfirmLayer::ConfirmLayer(View* parentView) : BoardLayer(parentView, confirmStyle()) { initialize(); }

ConfirmLayer* ConfirmLayer::create(View* parentView) { return new ConfirmLayer(parentView); }

// The inherited createLayers() goes first, because the content step asks the board for its size
// and its menu face.
void ConfirmLayer::initialize() {
  createLayers();
  createLayersContent();
}

void ConfirmLayer::createLayersContent() {
  const engine::Size board = getBoardSize();
  engine::Label* question = engine::Label::createWithBMFont("upheaval_36.fnt", "ARE YOU SURE TO EXIT?");
  question->setPosition(board.width * 0.5f, board.height * 0.5f);
  getMenuFace()->addChild(question);

  // The buttons lie 64.5 to either side of the middle: on a board 300 wide, at x 85.5 and 214.5.
  okButton = addBoardButton("OK", "button-small.png", engine::Vec2(board.width * 0.5f - 64.5f, 0),
                            [this](engine::Ref* sender) { onOkButtonClick(sender); });
  cancelButton = addBoardButton("CANCEL", "button-small.png", engine::Vec2(board.width * 0.5f + 64.5f, 0),
                                [this](engine::Ref* sender) { onCancelButtonClick(sender); });
}

// Ends at once: no event and no flash.
void ConfirmLayer::onOkButtonClick(engine::Ref*) { engine::Director::getInstance().end(); }

void ConfirmLayer::onCancelButtonClick(engine::Ref*) { hide(); }
