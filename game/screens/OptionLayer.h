// The options board: the music and sound-effects switches, whose labels always show the saved
// setting, and a close button.
#pragma once

#include <string>

#include "game/screens/BoardLayer.h"

class OptionLayer : public BoardLayer {
 public:
  explicit OptionLayer(View* parentView);
  static OptionLayer* create(View* parentView);

  virtual engine::MenuItemSprite* getMusicButton() const { return musicButton; }
  virtual engine::MenuItemSprite* getSfxButton() const { return sfxButton; }
  virtual engine::MenuItemSprite* getCloseButton() const { return closeButton; }

  void onMusicButtonClick(engine::Ref* sender);
  void onSfxButtonClick(engine::Ref* sender);
  void onCloseButtonClick(engine::Ref* sender);
  void onOptionBoardMoveUpDone() { onShown(); }
  void onOptionBoardMoveDownDone() { onHidden(); }

  // "MUSIC - ON", "SFX - OFF"...
  static std::string optionText(const char* name, bool on);

 private:
  void initialize();
  void createLayersContent();
  // Writes the saved settings into both images' labels of the two switches.
  void refreshLabels();

  engine::MenuItemSprite* musicButton = nullptr;  // children of the board's menu
  engine::MenuItemSprite* sfxButton = nullptr;
  engine::MenuItemSprite* closeButton = nullptr;
};
