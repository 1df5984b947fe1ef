/*
 * Converts text between UTF-8 bytes and 32-bit code points, keeping no state between calls; a bad
 * sequence costs one replacement character and decoding goes on behind it.
 */
#include "engine/Utf8.h"

namespace engine {

std::vector<std::uint32_t> decodeUtf8(const std::string& text) {
  std::vector<std::uint32_t> out;
  out.reserve(text.size());
  std::size_t i = 0;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < text.size()) {
    unsigned char c = byte(i++);
    if (c < 0x80) {
      out.push_back(c);
      continue;
    }
    int extra = c >= 0xF8 ? -1 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) {
      out.push_back(0xFFFD);
      continue;
    }
    // The lead byte gives its low payload bits: for 0xE2, extra is 2, the mask is 0x0F and cp
    // starts as 2.
    std::uint32_t cp = c & (0x3Fu >> extra);
    bool ok = true;
    for (int k = 0; k < extra; ++k) {
      // The offending byte is left unread, so the outer loop takes it as a new start: C3 41 gives
      // U+FFFD, then 'A'.
      if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (byte(i++) & 0x3Fu);
    }
    out.push_back(ok ? cp : 0xFFFD);
  }
  return out;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | ((cp >> 18) & 0x07));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine
