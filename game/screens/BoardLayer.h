// The common part of the pop-up boards: a darkening fade background, a board that slides in from
// outside the screen with a menu of its own buttons, and the owner's buttons that stay disabled
// while the board is up. The owning scene creates the board with its own View, fills the parent
// buttons, hides it and later calls show(); the board hides itself.
//
// States: hidden → show() → sliding in 0.5 s (own buttons still disabled) → up (own buttons
// enabled) → hide() → sliding out 0.5 s (own buttons disabled) → hidden (parent buttons enabled).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "game/screens/AbstractLayer.h"

namespace engine {
class MenuItem;
class MenuItemSprite;
}  // namespace engine
class Face;
class UGLayer;
class UGMenu;
class View;

class BoardLayer : public AbstractLayer {
 public:
  // The board's look and where it rests: its sprite frame, its rest position R (outside the
  // screen) and the names of its in- and out-slide states.
  struct Style {
    const char* boardFrame;
    engine::Vec2 restPosition;
    const char* inSlideState;
    const char* outSlideState;
  };

  ~BoardLayer() override;

  virtual Face* getBackgroundFade() const { return backgroundFade; }
  virtual Face* getMenuFace() const { return menuFace; }
  virtual const std::vector<engine::Ptr<engine::MenuItem>>& getParentButtons() const { return parentButtons; }
  void addParentButton(engine::MenuItem* button);

  void show();
  void hide();
  // Enables or disables the board's own buttons.
  void enableButton(bool enabled);
  // Enables or disables the owner's buttons listed in the parent buttons.
  void enableParentButton(bool enabled);

  // The held-state feedback of the board's buttons; runs every frame at priority 3.
  void update(float dt) override;
  void onExit() override;

  engine::Size getBoardSize() const;

 protected:
  BoardLayer(View* parentView, const Style& style);

  // The container with the fade background and the board; the board carries the slide states
  // (ending in onShown / onHidden) and an inner menu at (0, 0).
  void createLayers();
  // A board button (normal and selected image from the same frame, `text` on both unless empty)
  // at `position` in the board, created disabled; with `heldFlash` it shows the held state.
  engine::MenuItemSprite* addBoardButton(const std::string& text, const std::string& frame, engine::Vec2 position,
                                         std::function<void(engine::Ref*)> callback, bool heldFlash = true);
  // The end of the in-slide and of the out-slide.
  void onShown();
  void onHidden();
  // Fires through the scene that created the board.
  void fireToParent(int code);
  void fireToParent(int code, int argument);
  // The visible design size (the game model's display resolution size).
  static engine::Size screenSize();

  View* parentView;  // not owned: the scene that created the board outlives it

 private:
  Style style;
  UGLayer* container = nullptr;  // child of this layer
  Face* backgroundFade = nullptr;  // child of the container
  Face* menuFace = nullptr;        // child of the container
  UGMenu* boardMenu = nullptr;     // child of the board
  std::vector<engine::MenuItemSprite*> ownButtons;    // children of the board's menu
  std::vector<engine::MenuItemSprite*> flashButtons;  // those of them that show the held state
  std::vector<engine::Ptr<engine::MenuItem>> parentButtons;
};
