// Turns the keyboard and game controllers (folded by the engine into one pad) into the same control
// events the on-screen stick and buttons fire, through the running game scene, so the game cannot
// tell them apart. Outside a level in play the pad drives the menus instead (MenuFocus).
#pragma once

class GameScene;

class ControlPadBridge {
 public:
  // Points the pad's callbacks at this bridge; `uninstall` clears them.
  static void install();
  static void uninstall();

  static void onStickMoved(float angle);
  static void onStickReleased();
  static void onButtonPressed(int button);

 private:
  // The running scene when it is a game scene with its level in play, else null.
  static GameScene* playingScene();
};
