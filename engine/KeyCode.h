// Key codes of the keyboard listener. The device's back key is BACK (code 8), delivered on release.
#pragma once

namespace engine {

enum class KeyCode : int {
  NONE = 0,
  BACK = 8,
  ENTER = 13,
  ESCAPE = 27,
  SPACE = 32,
  LEFT_ARROW = 37,
  UP_ARROW = 38,
  RIGHT_ARROW = 39,
  DOWN_ARROW = 40,
  A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F11 = 122,
  MENU = 200,
};

}  // namespace engine
