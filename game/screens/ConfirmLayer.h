// The exit confirmation of the title scene: OK ends the application, CANCEL takes the board away.
#pragma once

#include "game/screens/BoardLayer.h"

class ConfirmLayer : public BoardLayer {
 public:
  explicit ConfirmLayer(View* parentView);
  static ConfirmLayer* create(View* parentView);

  virtual engine::MenuItemSprite* getOkButton() const { return okButton; }
  virtual engine::MenuItemSprite* getCancelButton() const { return cancelButton; }

  void onOkButtonClick(engine::Ref* sender);
  void onCancelButtonClick(engine::Ref* sender);
  void onOptionBoardMoveUpDone() { onShown(); }
  void onOptionBoardMoveDownDone() { onHidden(); }

 private:
  void initialize();
  void createLayersContent();

  engine::MenuItemSprite* okButton = nullptr;      // child of the board's menu
  engine::MenuItemSprite* cancelButton = nullptr;  // child of the board's menu
};
