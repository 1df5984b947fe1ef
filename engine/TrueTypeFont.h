// A TrueType font file loaded for measuring (and rasterising) text at a pixel size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class TrueTypeFont : public Ref {
 public:
  // Cached by path; nullptr when the file is missing or not a font.
  static TrueTypeFont* load(const std::string& path);
  static void purgeCache();
  ~TrueTypeFont() override;

  const std::string& getPath() const { return path_; }
  // Metrics for a font size in pixels (the em height), rounded up to whole pixels where they are
  // used for layout.
  float ascent(float pixelSize) const;
  float descent(float pixelSize) const;  // positive
  float lineHeight(float pixelSize) const;
  float advance(std::uint32_t codepoint, float pixelSize) const;
  float kerning(std::uint32_t first, std::uint32_t second, float pixelSize) const;
  // An 8-bit coverage bitmap of one line of text (`width` × `height`, rows top to bottom).
  std::vector<std::uint8_t> rasterize(const std::string& text, float pixelSize, int& width, int& height) const;

 private:
  TrueTypeFont();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

}  // namespace engine
