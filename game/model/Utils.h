// Static helpers shared across the game: files in the writable directory (optionally scrambled),
// text splitting, the random number, body overlap and point tests, and the UI factories.
//
// The helpers are defined next to the subsystem they belong to:
//   game/model/Utils.cpp        files, scrambling, split, random
//   game/objects/UtilsBodies.cpp b2Interact, isPointInRectangle, drawObject
//   game/screens/UtilsUi.cpp     createButton, createLabel, createButtonLabel
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

class Body;
class RectBody;
namespace engine {
class DrawNode;
class Label;
class MenuItemLabel;
class MenuItemSprite;
}  // namespace engine

class Utils {
 public:
  Utils() = delete;

  // --- files and text (model) ---
  static std::string readFile(const std::string& name, bool forceCopy, bool descramble);
  static void writeFile(const std::string& text, const std::string& name, bool scramble);
  static std::string encrypt(const std::string& text);
  static std::string decrypt(const std::string& text);
  static std::vector<std::string> split(const std::string& text, char separator);
  // A float in [0, 1] from the C library's 48-bit generator (never seeded: runs repeat).
  static float random();

  // --- bodies (objects) ---
  static bool b2Interact(Body* a, Body* b);
  static bool isPointInRectangle(engine::Vec2 p, engine::Vec2 centre, float width, float height);
  static void drawObject(RectBody* body, engine::DrawNode* node);

  // --- UI factories (screens) ---
  // A button from two sprite frames, with `text` in "upheaval_36.fnt" centred on both images.
  // No callback is set.
  static engine::MenuItemSprite* createButton(const std::string& text, const std::string& normalFrame,
                                              const std::string& selectedFrame);
  static engine::MenuItemSprite* createButton(const std::string& normalFrame, const std::string& selectedFrame);
  // A centred "Arial" label in a box 20 pixels wider than its text.
  static engine::Label* createLabel(const std::string& text, int size);
  static engine::MenuItemLabel* createButtonLabel(const std::string& text, int size);
};
