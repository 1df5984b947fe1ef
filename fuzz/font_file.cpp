// Bitmap-font (.fnt) reader on arbitrary text, then a label laid out with what it accepted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/BitmapFont.h"
#include "engine/ReleasePool.h"
#include "engine/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::BitmapFont* font = engine::BitmapFont::parse(text, &error);
  if (!font && error.empty()) __builtin_trap();  // a failure must be named
  if (font) {
    std::uint32_t previous = 0;
    for (std::uint32_t cp : engine::decodeUtf8(text.substr(0, 256))) {
      if (const engine::BitmapFont::Glyph* glyph = font->getGlyph(cp)) (void)glyph->xAdvance;
      (void)font->getKerning(previous, cp);
      previous = cp;
    }
  }
  engine::ReleasePool::current().drain();
  return 0;
}
