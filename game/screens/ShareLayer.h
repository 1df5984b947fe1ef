// The share board of the chapter scene: a message and the Facebook, Twitter and close buttons.
#pragma once

#include <string>

#include "game/screens/BoardLayer.h"

namespace engine {
class Label;
}

class ShareLayer : public BoardLayer {
 public:
  explicit ShareLayer(View* parentView);
  static ShareLayer* create(View* parentView);

  virtual engine::MenuItemSprite* getOkButton() const { return okButton; }
  virtual engine::MenuItemSprite* getShareFacebookButton() const { return shareFacebookButton; }
  virtual engine::MenuItemSprite* getShareTwitterButton() const { return shareTwitterButton; }

  // Slides the board in with `text` wrapped inside it, its top 12 pixels under the board's top.
  void show(const std::string& text);

  void onShareFacebookClick(engine::Ref* sender);
  void onShareTwitterClick(engine::Ref* sender);
  void onOkButtonClick(engine::Ref* sender);
  void onShareBoardMoveDownDone() { onShown(); }
  void onShareBoardMoveUpDone() { onHidden(); }

 private:
  void initialize();
  void createLayersContent();

  engine::MenuItemSprite* okButton = nullptr;  // children of the board's menu
  engine::MenuItemSprite* shareFacebookButton = nullptr;
  engine::MenuItemSprite* shareTwitterButton = nullptr;
  engine::Label* shareLabel = nullptr;  // child of the board
};
