// The text helpers of Utils (scrambling, splitting) and its random number.
#include "game/model/Utils.h"

#include <cstdlib>

#include "brawlvex/BuildSettings.h"

namespace {

// Exclusive-or of every byte with one key character.
void mask(std::string& text, char key) {
  for (char& c : text) c = static_cast<char>(c ^ key);
}

}  // namespace

// Applying the same exclusive-or twice restores a byte, so decrypt() undoes this with the same two
// key characters; the order of the passes makes no difference.
std::string Utils::encrypt(const std::string& text) {
  const char* key = brawlvex::settings::kScrambleKey;
  std::string result = text;
  mask(result, key[0]);
  mask(result, key[1]);
  return result;
}

std::string Utils::decrypt(const std::string& text) {
  const char* key = brawlvex::settings::kScrambleKey;
  std::string result = text;
  mask(result, key[1]);
  mask(result, key[0]);
  return result;
}

// Empty pieces are kept except at the end: "a$$b$" gives "a", "" and "b", and an empty text gives
// no pieces.
std::vector<std::string> Utils::split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == separator) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

// lrand48() yields 0 to 2147483647, so both 0 and 1 are possible results.
float Utils::random() { return static_cast<float>(static_cast<double>(lrand48()) / 2147483647.0); }
