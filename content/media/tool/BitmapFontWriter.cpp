/*
 * Turns a font file into a PNG page and a text description of where its glyphs sit. FreeType
 * renders each character as a one-bit bitmap, which is trimmed to its ink, magnified in whole
 * pixels and outlined. The images are then packed in rows on the page, and the description is
 * written from the same positions. Glyphs, images and positions are parallel lists, so entry i
 * must mean the same character in all three.
 */
#include "BitmapFontWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include "OutputFile.h"

namespace media {
namespace {

constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr uint32_t kFill = 0xffffffffu;     // white, so labels can be tinted
constexpr uint32_t kOutline = 0xff301820u;  // ABGR: a dark plum, not pure black

// One glyph at source resolution, already thickened: ink[y * width + x].
struct SourceGlyph {
  int code = 0;
  int width = 0;
  int height = 0;
  int left = 0;  // ink offset from the pen, source pixels
  int top = 0;   // rows above the baseline
  int advance = 0;
  std::vector<uint8_t> ink;
};

// A glyph's rectangle on the page in output pixels, outline included; a blank glyph keeps width
// and height 0.
struct PlacedGlyph {
  int x = 0, y = 0, width = 0, height = 0;
};

// The glyph's ink, trimmed, so a blank glyph (the space) has no image at all. `thicken` also inks the
// right neighbour of every ink pixel, for fonts that have no bold cut.
SourceGlyph trimmedGlyph(const FT_Bitmap& bitmap, int code, int left, int top, int advance, bool thicken) {
  SourceGlyph glyph;
  glyph.code = code;
  glyph.advance = advance;
  // Thickening needs one spare column, or the copy of a pixel in the last column would spill into
  // the next row.
  const int bw = static_cast<int>(bitmap.width) + (thicken ? 1 : 0), bh = static_cast<int>(bitmap.rows);
  std::vector<uint8_t> ink(static_cast<size_t>(bw * bh), 0);
  int minX = bw, minY = bh, maxX = -1, maxY = -1;
  for (int y = 0; y < bh; ++y) {
    // Rows are pitch bytes apart, which can be more than the width needs, so the row start can't
    // be worked out from the width.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
      // Eight pixels share a byte, leftmost in the highest bit: x = 10 reads byte 1 with mask
      // 0x20.
      if (!(row[x / 8] & (0x80 >> (x % 8)))) continue;
      ink[static_cast<size_t>(y * bw + x)] = 1;
      if (thicken) ink[static_cast<size_t>(y * bw + x + 1)] = 1;
      minX = std::min(minX, x);
      maxX = std::max(maxX, thicken ? x + 1 : x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // maxX still at -1 means no ink was found; the glyph goes back with zero size but with its
  // advance, which the space needs.
  if (maxX < 0) return glyph;
  glyph.width = maxX - minX + 1;
  glyph.height = maxY - minY + 1;
  glyph.left = left + minX;
  // Trimming empty rows off the top lowers the ink's top edge: a top of 12 with two blank rows
  // becomes 10.
  glyph.top = top - minY;
  glyph.ink.resize(static_cast<size_t>(glyph.width * glyph.height));
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      glyph.ink[static_cast<size_t>(y * glyph.width + x)] = ink[static_cast<size_t>((y + minY) * bw + x + minX)];
  return glyph;
}

bool rasterise(const std::string& fontPath, int pixels, bool thicken, std::vector<SourceGlyph>& glyphs,
               int& ascent, std::string& error) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) {
    error = "FreeType does not start";
    return false;
  }
  FT_Face face = nullptr;
  // FreeType returns 0 for success, hence the negations. The size is set only once the face is
  // open.
  bool ok = !FT_New_Face(library, fontPath.c_str(), 0, &face) &&
            !FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
  if (!ok) error = "cannot open font " + fontPath;
  // Font metrics are in 64ths of a pixel: 832 becomes 13.
  if (ok) ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  for (int code = kFirstChar; ok && code <= kLastChar; ++code) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) {
      error = fontPath + ": no glyph for character " + std::to_string(code);
      ok = false;
      break;
    }
    // The slot is reused by the next load, so trimmedGlyph copies the ink out before the loop goes
    // on.
    FT_GlyphSlot slot = face->glyph;
    glyphs.push_back(trimmedGlyph(slot->bitmap, code, slot->bitmap_left, slot->bitmap_top,
                                  static_cast<int>(slot->advance.x >> 6), thicken));
  }
  // Reached after failures too; the face is null if it never opened, and must be released before
  // its library.
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

// The glyph scaled and outlined, as an RGBA image of (w + 2 o) × (h + 2 o) output pixels.
std::vector<uint32_t> drawGlyph(const SourceGlyph& glyph, const FontStyle& style, int& w, int& h) {
  // Scale 2 and outline 2 turn a 6 by 8 glyph into a 16 by 20 image. The margin of o pixels on
  // each side leaves room for the outline.
  const int s = style.scale, o = style.outline;
  w = glyph.width * s + 2 * o;
  h = glyph.height * s + 2 * o;
  std::vector<uint8_t> fill(static_cast<size_t>(w * h), 0);
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      if (glyph.ink[static_cast<size_t>(y * glyph.width + x)])
        for (int dy = 0; dy < s; ++dy)
          for (int dx = 0; dx < s; ++dx) fill[static_cast<size_t>((o + y * s + dy) * w + o + x * s + dx)] = 1;
  std::vector<uint32_t> image(static_cast<size_t>(w * h), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (fill[static_cast<size_t>(y * w + x)]) {
        image[static_cast<size_t>(y * w + x)] = kFill;
        continue;
      }
      // Square dilation keeps the outline's corners as blocky as the glyph.
      bool near = false;
      // An empty pixel joins the outline if any filled pixel lies within o columns and o rows of
      // it; the search ends at the first hit.
      for (int dy = -o; dy <= o && !near; ++dy)
        for (int dx = -o; dx <= o && !near; ++dx) {
          int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < w && ny < h && fill[static_cast<size_t>(ny * w + nx)];
        }
      if (near) image[static_cast<size_t>(y * w + x)] = kOutline;
    }
  }
  return image;
}

int nextPowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

bool BitmapFontWriter::write(const std::string& fontPath, const FontStyle& style, const std::string& outDir,
                             std::string& error) {
  std::vector<SourceGlyph> glyphs;
  int ascent = 0;
  if (!rasterise(fontPath, style.sourcePixels, style.thicken, glyphs, ascent, error)) return false;

  const int s = style.scale, o = style.outline;
  const int inkHeight = style.sourcePixels * s + 2 * o;
  // Centres the ink box in the line: line height 48, 16 source pixels, scale 2 and outline 2 give
  // a box of 36 and a pad of 6. A box taller than the line gets 0.
  const int pad = std::max(0, (style.lineHeight - inkHeight) / 2);

  // Shelf packing, one pixel apart, in code order: the same font gives the same page.
  std::vector<std::vector<uint32_t>> images;
  std::vector<PlacedGlyph> placed;
  int penX = 1, penY = 1, shelf = 0;
  for (const SourceGlyph& glyph : glyphs) {
    PlacedGlyph p;
    images.push_back(glyph.width ? drawGlyph(glyph, style, p.width, p.height) : std::vector<uint32_t>{});
    // The extra 1 keeps a clear column at the right edge: on a 256 page, a 16 wide glyph at 240
    // needs 257 and starts a new shelf below the tallest glyph of this one.
    if (penX + p.width + 1 > style.pageWidth) {
      penX = 1;
      penY += shelf + 1;
      shelf = 0;
    }
    p.x = penX;
    p.y = penY;
    penX += p.width + 1;
    shelf = std::max(shelf, p.height);
    placed.push_back(p);
  }
  // The last shelf is still open, so its height is added here: penY 100 and shelf 20 need 121
  // rows, giving 128.
  const int pageHeight = nextPowerOfTwo(penY + shelf + 1);
  std::vector<uint32_t> page(static_cast<size_t>(style.pageWidth * pageHeight), 0);
  for (size_t i = 0; i < glyphs.size(); ++i)
    for (int y = 0; y < placed[i].height; ++y)
      std::copy_n(images[i].begin() + y * placed[i].width, placed[i].width,
                  page.begin() + (placed[i].y + y) * style.pageWidth + placed[i].x);

  std::ostringstream fnt;
  fnt << "info face=\"upheaval\" size=" << style.lineHeight
      << " bold=1 italic=0 charset=\"\" unicode=0 stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing=1,1\n"
      << "common lineHeight=" << style.lineHeight << " base=" << pad + o + ascent * s << " scaleW=" << style.pageWidth
      << " scaleH=" << pageHeight << " pages=1 packed=0\n"
      << "page id=0 file=\"" << style.name << ".png\"\n"
      << "chars count=" << glyphs.size() << "\n";
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const SourceGlyph& g = glyphs[i];
    const PlacedGlyph& p = placed[i];
    // Proportional spacing: the pen moves past the ink and both outlines.
    int advance = g.width ? g.width * s + 2 * o : g.advance * s / 2 + 2 * o;
    // The offset places the outlined image, so its ink starts o rows lower. With pad 6, outline 2,
    // scale 2, and ascent and top both 13, the image starts at 6 and the ink at 8, and 26 rows
    // later comes the baseline at 34, matching base above. A blank glyph advances by half its
    // scaled width plus both outlines: 5 gives 9.
    fnt << "char id=" << g.code << " x=" << p.x << " y=" << p.y << " width=" << p.width << " height=" << p.height
        << " xoffset=0 yoffset=" << (g.width ? pad + (ascent - g.top) * s : 0) << " xadvance=" << advance
        << " page=0 chnl=15\n";
  }
  fnt << "kernings count=0\n";

  const std::string pngPath = outDir + "/" + style.name + ".png";
  // The pixels are handed over as bytes in R, G, B, A order, which the ABGR constants yield on a
  // little-endian machine.
  if (!stbi_write_png(pngPath.c_str(), style.pageWidth, pageHeight, 4, page.data(), style.pageWidth * 4)) {
    error = "cannot write " + pngPath;
    return false;
  }
  return writeWholeFile(outDir + "/" + style.name + ".fnt", fnt.str(), error);
}

}  // namespace media
