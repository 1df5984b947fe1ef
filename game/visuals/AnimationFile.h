// Reader of animation files, "ani-<key>.plist": XML property lists of this shape.
//
//   <plist version="1.0"><dict>
//     <key>Animations</key>
//     <array>
//       <dict>
//         <key>Properties</key>
//         <dict>
//           <key>Animation</key><string>guard_attack</string>   the animation's name
//           <key>FPS</key><real>10</real>                       frames per second, above 0
//         </dict>
//         <key>Frames</key>
//         <array>                                                may be empty (then skipped)
//           <dict>
//             <key>FrameName</key><string>guard_attack1.png</string>   a sprite-frame name
//             <key>Duration</key><real>1</real>                      length in frames, 0 or more
//           </dict>
//           ...
//         </array>
//       </dict>
//       ...
//     </array>
//   </dict></plist>
//
// A frame lasts Duration / FPS seconds. Numbers may be <real> or <integer>; other keys are
// ignored. The file is used whole or not at all: a missing key, a value of the wrong type, an FPS
// not above 0 (or not finite), a negative or infinite Duration, or a file with no FrameName at
// all makes it unusable, and the face that asked for it gets no states from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Ptr.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"

class FaceState;

class AnimationFile {
 public:
  struct Frame {
    std::string frameName;
    float duration;  // in frames (units of 1 / fps seconds)
  };
  struct Animation {
    std::string name;
    float fps;
    std::vector<Frame> frames;
  };

  // The file name of an object kind's animations, or "" when key is not a plain name (it must not
  // reach outside the content directories).
  static std::string fileNameForKey(const std::string& key);

  // False (and `error` names the fault) when the tree does not have the shape above.
  bool read(const engine::Value& root, std::string* error = nullptr);
  // Parses XML text and reads it.
  bool parse(const std::string& text, std::string* error = nullptr);
  // Resolves a content file and reads it; a missing file is an error.
  bool load(const std::string& fileName, std::string* error = nullptr);

  const std::vector<Animation>& getAnimations() const { return animations_; }
  // The first frame name of the file (of the first animation that has frames).
  const std::string& getFirstFrameName() const { return firstFrameName_; }

  // What faces build from this file with the sprite-frame cache's frames (Face::registerAnimations),
  // kept for the next face of the kind while the cache has not changed (`frameVersion`). An engine
  // animation is never changed once built, so the faces share them; each runs its own Animate.
  struct Built {
    std::uint64_t frameVersion = 0;  // 0: nothing built yet
    std::vector<engine::Ptr<engine::Animation>> animations;  // one per file animation, null without known frames
    engine::Ptr<engine::SpriteFrame> picture;                // the face's first picture, or null
    // For each built animation, the one the animation cache holds under its name once all are
    // added: the last built of that name.
    std::vector<std::size_t> cachedAs;
    // The catalogue state of each file animation (null for none), as matched against the
    // catalogue of these entries with these names; matched again when the catalogue differs.
    std::vector<const FaceState*> states;
    std::vector<const FaceState*> matchedEntries;
    std::vector<std::string> matchedNames;
  };
  Built& built() const { return built_; }

 private:
  std::vector<Animation> animations_;
  std::string firstFrameName_;
  mutable Built built_;
};
