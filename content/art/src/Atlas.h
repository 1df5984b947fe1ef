// A sprite sheet under construction: named pictures are trimmed to their opaque pixels, identical
// pictures share one rectangle, and the rest are packed in shelves into one texture written beside
// an XML property list of frame rectangles (with the trim offset and untrimmed size of each).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Image.h"

namespace art {

class Atlas {
 public:
  struct Placement {
    int x = 0, y = 0, w = 0, h = 0;  // in the texture
    int trimX = 0, trimY = 0;         // where the rectangle sat in the untrimmed picture
    int sourceW = 0, sourceH = 0;
  };

  explicit Atlas(int maxWidth = 2048) : maxWidth_(maxWidth) {}

  // Adds a frame; `trim` drops the transparent border (sprites anchored by their untrimmed size).
  // A name added twice is an error reported by write().
  void add(const std::string& name, const Image& picture, bool trim = true);
  bool has(const std::string& name) const { return frames_.count(name) != 0; }
  std::vector<std::string> names() const;

  // Packs and writes <dir>/<stem>.png and <dir>/<stem>.plist; false with `error` set on failure.
  bool write(const std::string& dir, const std::string& stem, std::string& error);

  // The packed texture and placements (after pack()).
  void pack();
  const Image& texture() const { return texture_; }
  const Placement& placement(const std::string& name) const { return frames_.at(name).place; }
  std::string propertyList(const std::string& textureFile) const;

 private:
  struct Frame {
    std::size_t picture;  // index into pictures_
    Placement place;
  };
  struct Picture {
    Image image;
    int trimX, trimY, sourceW, sourceH;
    int x = 0, y = 0;
  };
  int maxWidth_;
  std::map<std::string, Frame> frames_;
  std::vector<Picture> pictures_;
  std::multimap<std::uint64_t, std::size_t> byHash_;
  std::vector<std::string> duplicates_;
  Image texture_;
};

}  // namespace art
