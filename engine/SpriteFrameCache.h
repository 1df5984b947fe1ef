// The global table of named sprite frames, filled from atlas property lists.
//
// Atlas format (an XML property list beside its PNG):
//
//   <plist version="1.0"><dict>
//     <key>frames</key>
//     <dict>
//       <key>hero_idle1.png</key>
//       <dict>
//         <key>frame</key><string>{{x,y},{w,h}}</string>      required; pixels, origin top-left
//         <key>offset</key><string>{ox,oy}</string>           optional, default {0,0}
//         <key>sourceSize</key><string>{w,h}</string>         optional, default the frame size
//       </dict>
//       ...
//     </dict>
//     <key>metadata</key>
//     <dict><key>textureFileName</key><string>game.png</string></dict>
//   </dict></plist>
//
// textureFileName is relative to the plist's directory; without metadata the texture is the
// plist's name with ".png" in place of ".plist". Frames are never rotated. A frame whose rectangle
// is malformed or lies outside the texture is skipped and named in the error text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Ptr.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"

namespace engine {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance();

  // Loads every frame of an atlas (content file name). Returns false and sets `error` when the
  // file, its texture or its frames dictionary is missing; frames already loaded stay.
  bool addSpriteFramesWithFile(const std::string& plist, std::string* error = nullptr);
  // The same from an already parsed list and a texture (used by tests and the content check).
  bool addSpriteFramesWithDictionary(const ValueMap& dict, Texture* texture, std::string* error = nullptr);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);

  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
  std::vector<std::string> getSpriteFrameNames() const;
  void removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    ++version_;
  }
  void removeSpriteFrames() {
    frames_.clear();
    ++version_;
  }
  // Changes whenever a frame is added or removed: what was built from the cache's frames is
  // still good while it stays the same.
  std::uint64_t getVersion() const { return version_; }

  // "{{x,y},{w,h}}", "{x,y}" and "{w,h}" texts of atlas files; false when malformed.
  static bool parseRect(const std::string& text, Rect& out);
  static bool parsePoint(const std::string& text, Vec2& out);
  static bool parseSize(const std::string& text, Size& out);

 private:
  SpriteFrameCache() = default;
  std::map<std::string, Ptr<SpriteFrame>> frames_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
