/*
 * XORs each byte with both key characters, so the length stays the same and a second run restores
 * the text.
 */
#include "Scrambler.h"

namespace media {

std::string scramble(const std::string& text, const std::string& key) {
  std::string out = text;
  for (char& c : out) {
    c = static_cast<char>(c ^ key[0]);
    c = static_cast<char>(c ^ key[1]);
  }
  return out;
}

}  // namespace media
