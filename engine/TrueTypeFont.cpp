/*
 * Loads fonts through stb_truetype, keeps them cached by path, and measures and draws single lines
 * of text. The metric methods convert font units to pixels with the same em-based scale, and
 * rasterize builds on them for its image size, baseline and pen positions. A pixel size must
 * therefore be used consistently between measuring and drawing.
 */
#include "engine/TrueTypeFont.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/Ptr.h"
#include "engine/Utf8.h"

namespace engine {

// info keeps a pointer into data, so the bytes must stay in place and unchanged as long as the
// font is used.
struct TrueTypeFont::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

namespace {
std::map<std::string, Ptr<TrueTypeFont>>& cache() {
  static std::map<std::string, Ptr<TrueTypeFont>> fonts;
  return fonts;
}

}  // namespace

TrueTypeFont::TrueTypeFont() : impl_(new Impl) {}
TrueTypeFont::~TrueTypeFont() = default;

TrueTypeFont* TrueTypeFont::load(const std::string& path) {
  auto cached = cache().find(path);
  if (cached != cache().end()) return cached->second.get();
  std::ifstream file(path, std::ios::binary);
  if (!file) return nullptr;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (data.size() < 12) return nullptr;
  Ptr<TrueTypeFont> font(new TrueTypeFont());
  // Gives up the reference from new, leaving the Ptr as owner, so a failed return below also frees
  // the font.
  font->release();
  // The bytes move to their final home before stbtt_InitFont records their address.
  font->impl_->data = std::move(data);
  const unsigned char* bytes = font->impl_->data.data();
  int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&font->impl_->info, bytes, offset)) return nullptr;
  stbtt_GetFontVMetrics(&font->impl_->info, &font->impl_->ascent, &font->impl_->descent, &font->impl_->lineGap);
  font->path_ = path;
  // Only fonts that initialised get here, so a failed path is read again next time. The cache's
  // reference keeps the returned raw pointer valid until purgeCache, unless the caller holds its
  // own.
  cache()[path] = font;
  return font.get();
}

void TrueTypeFont::purgeCache() { cache().clear(); }

float TrueTypeFont::ascent(float pixelSize) const {
  // Rounded up to whole pixel rows: an ascent of 800 in a 1000-unit em at size 16 is 12.8, giving
  // 13.
  return std::ceil(float(impl_->ascent) * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize));
}

float TrueTypeFont::descent(float pixelSize) const {
  // The font stores descent as a negative number below the baseline; negated, -200 units in that
  // same example become 3.2, rounded up to 4, for a line height of 17.
  return std::ceil(float(-impl_->descent) * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize));
}

float TrueTypeFont::lineHeight(float pixelSize) const { return ascent(pixelSize) + descent(pixelSize); }

float TrueTypeFont::advance(std::uint32_t codepoint, float pixelSize) const {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&impl_->info, int(codepoint), &advance, &bearing);
  return float(advance) * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float TrueTypeFont::kerning(std::uint32_t first, std::uint32_t second, float pixelSize) const {
  return float(stbtt_GetCodepointKernAdvance(&impl_->info, int(first), int(second))) *
         stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

// Returns one coverage byte per pixel, rows top to bottom. The first pass sums advances and
// kerning to size the image, the second draws; both must move the pen by the same rule or glyphs
// would miss the measured width.
std::vector<std::uint8_t> TrueTypeFont::rasterize(const std::string& text, float pixelSize, int& width,
                                                  int& height) const {
  float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
  std::vector<std::uint32_t> codepoints = decodeUtf8(text);
  float pen = 0;
  for (std::size_t k = 0; k < codepoints.size(); ++k) {
    pen += advance(codepoints[k], pixelSize);
    if (k + 1 < codepoints.size()) pen += kerning(codepoints[k], codepoints[k + 1], pixelSize);
  }
  // Empty text still gives an image one pixel wide, so neither dimension is ever zero.
  width = std::max(1, int(std::ceil(pen)));
  height = std::max(1, int(lineHeight(pixelSize)));
  std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height), 0);
  int baseline = int(ascent(pixelSize));
  pen = 0;
  for (std::size_t k = 0; k < codepoints.size(); ++k) {
    int cp = int(codepoints[k]);
    // The fraction of the pen goes into the glyph's rendering and the whole part into its column:
    // a pen at 10.25 draws with shift 0.25 from column 10 plus x0.
    float shift = pen - std::floor(pen);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&impl_->info, cp, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> glyph(std::size_t(gw) * std::size_t(gh));
      stbtt_MakeCodepointBitmapSubpixel(&impl_->info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, cp);
      // y0 is relative to the baseline and negative above it: baseline 13 and y0 -9 put the top
      // row at 4.
      int left = int(std::floor(pen)) + x0, top = baseline + y0;
      for (int y = 0; y < gh; ++y) {
        int ty = top + y;
        // Glyph boxes can reach beyond the measured area, for instance left of the first pen
        // position; those pixels are cut off.
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < gw; ++x) {
          int tx = left + x;
          if (tx < 0 || tx >= width) continue;
          std::uint8_t& target = pixels[std::size_t(ty) * std::size_t(width) + std::size_t(tx)];
          // Taking the maximum keeps a neighbour's pixels where kerned glyph boxes overlap; plain
          // assignment would erase them with zeros.
          target = std::max<std::uint8_t>(target, glyph[std::size_t(y) * std::size_t(gw) + std::size_t(x)]);
        }
      }
    }
    pen += advance(codepoints[k], pixelSize);
    if (k + 1 < codepoints.size()) pen += kerning(codepoints[k], codepoints[k + 1], pixelSize);
  }
  return pixels;
}

}  // namespace engine
