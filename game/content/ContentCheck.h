// The content check behind `brawlvex --check-content`: loads every content file the way the game
// does and names each file that is missing or malformed, and what is wrong with it.
#pragma once

#include <string>
#include <vector>

#include "game/content/ContentFault.h"

class ContentCheck {
 public:
  // `directory` holds the built content (the --content directory).
  explicit ContentCheck(std::string directory);

  // Runs every check; an empty list means the content is sound.
  std::vector<ContentFault> run();

 private:
  void checkLevels();
  void checkCatalogue();
  void checkSave();
  void checkSounds();
  // Sheets, frames, images, fonts and animation files: the parts read through the engine.
  void checkGraphics();
  void checkSpriteSheets();
  void checkFrames();
  void checkImages();
  void checkFonts();
  void checkAnimations();

  std::string path(const std::string& name) const;
  // The file's bytes; a missing or empty file is a fault and yields false.
  bool read(const std::string& name, std::string& bytes);
  void fault(const std::string& file, const std::string& problem);

  std::string directory_;
  std::vector<ContentFault> faults_;
};
