// Menus for players without a mouse or touch screen: outside a level in play, the keyboard's and
// controllers' stick moves a focus between the buttons the player could tap now (the focused one
// drawn a little larger), and any of the pad's buttons taps it. On the level-selection screen
// left and right swipe the strip and the button taps the centred box.
//
// Every choice is made as a tap (or swipe) at the button through the touch dispatcher, exactly
// as a finger would make it: the game cannot tell it apart, boards keep their modality (they
// disable the buttons under them), and a recorded session replays it.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ptr.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine
class ChapterScene;

class MenuFocus {
 public:
  // The stick moved towards `angle` (radians, counter-clockwise from the right).
  static void move(float angle);
  // The stick let go: the next push moves again, even the same way.
  static void release();
  // Taps the focused button (the first press with nothing focused only shows the focus).
  static void activate();
  // Forgets the focus (a level starts, the scene changes).
  static void clear();

  // The button now focused, or null.
  static engine::MenuItem* focused();
  // Touch id of the taps and swipes made for the pad, apart from any finger's or the mouse's.
  static constexpr int kTouchId = 4097;

 private:
  static void focus(engine::MenuItem* item);
  static void tap(engine::Vec2 at);
  static void swipe(engine::Vec2 from, float dx);
  // On the level-selection screen without its share board: the centre of the centred box.
  static bool stripCentre(engine::Scene* scene, engine::Vec2& at);
};
