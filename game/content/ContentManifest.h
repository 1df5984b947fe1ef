// Every content name the game asks for by name: files, sprite frames, animation files and the states
// the code switches them to. The content check walks these tables.
#pragma once

#include <string>
#include <vector>

class ContentManifest {
 public:
  struct KindStates {
    const char* key;                  // animation file "ani-<key>.plist"
    std::vector<const char*> states;  // catalogue states the code asks this kind for
  };

  ContentManifest() = delete;

  static const std::vector<const char*>& spriteSheets();
  static const std::vector<const char*>& fonts();
  static const std::vector<const char*>& images();
  // Sprite frames, numbered patterns already expanded.
  static std::vector<std::string> spriteFrames();
  static std::vector<std::string> levelFiles();
  static std::vector<std::string> soundFiles();
  static const std::vector<KindStates>& animationKinds();
  static std::string animationFile(const std::string& key);

  static constexpr int kLevels = 20;
  static constexpr int kLevelsPerChapter = 4;
};
