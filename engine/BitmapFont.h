// A bitmap font read from the text BMFont format (.fnt) and its PNG pages.
//
// Lines read: "info" (face, size), "common" (lineHeight, base, scaleW, scaleH, pages), "page"
// (id, file), "char" (id, x, y, width, height, xoffset, yoffset, xadvance, page), "kerning"
// (first, second, amount); "chars"/"kernings" counts and unknown lines or keys are ignored.
// Malformed input never crashes: parse() returns nullptr and names the line and the fault.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ptr.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine {

class BitmapFont : public Ref {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page, origin top-left
    int xOffset = 0, yOffset = 0;             // from the pen to the glyph's top-left, y down
    int xAdvance = 0;
    int page = 0;
  };

  // Parses the text of a .fnt file. Pages are named, not loaded.
  static BitmapFont* parse(const std::string& text, std::string* error = nullptr);
  // Reads a .fnt content file and loads its pages (relative to the .fnt) through the TextureCache.
  // Cached by name: later calls return the same font. nullptr (and `error`) on failure.
  static BitmapFont* load(const std::string& filename, std::string* error = nullptr);
  static void purgeCache();

  const std::string& getFace() const { return face_; }
  int getSize() const { return size_; }
  int getLineHeight() const { return lineHeight_; }
  int getBase() const { return base_; }
  const std::vector<std::string>& getPageFiles() const { return pageFiles_; }
  // nullptr when the page was not loaded.
  Texture* getPage(int page) const;
  // nullptr for characters the font lacks.
  const Glyph* getGlyph(std::uint32_t codepoint) const;
  int getKerning(std::uint32_t first, std::uint32_t second) const;
  std::size_t getGlyphCount() const { return glyphs_.size(); }

 private:
  BitmapFont() = default;
  bool loadPages(const std::string& directory, std::string* error);
  std::string face_;
  int size_ = 0;
  int lineHeight_ = 0;
  int base_ = 0;
  std::vector<std::string> pageFiles_;
  std::vector<Ptr<Texture>> pages_;
  std::map<std::uint32_t, Glyph> glyphs_;
  std::map<std::uint64_t, int> kernings_;
};

}  // namespace engine
