/*
 * Holds the progress and option values and converts them to and from one "$"-separated line. The
 * order of the fields in toText() must match the piece numbers in readText(), since the text
 * carries no names.
 */
#include "game/model/SavedData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/model/Utils.h"

SavedData::SavedData() { autorelease(); }

SavedData* SavedData::create() { return new SavedData(); }

SavedData::~SavedData() = default;

bool SavedData::isSfxOn() const { return sfxOn; }
void SavedData::setSfxOn(bool on) { sfxOn = on; }
bool SavedData::isMusicOn() const { return musicOn; }
void SavedData::setMusicOn(bool on) { musicOn = on; }
bool SavedData::isSharedSocial() const { return sharedSocial; }
void SavedData::setSharedSocial(bool shared) { sharedSocial = shared; }
int SavedData::getLevel() const { return level; }
void SavedData::setLevel(int value) { level = value; }
int SavedData::getLastLevelPlayed() const { return lastLevelPlayed; }
void SavedData::setLastLevelPlayed(int value) { lastLevelPlayed = value; }

std::string SavedData::toText() const {
  // The longest text needs 30 bytes: two 11-character ints, three flags, four separators and the
  // NUL.
  char text[64];
  std::snprintf(text, sizeof text, "%d$%d$%d$%d$%d", level, musicOn ? 1 : 0, sfxOn ? 1 : 0,
                sharedSocial ? 1 : 0, lastLevelPlayed);
  return text;
}

void SavedData::readText(const std::string& text) {
  const std::vector<std::string> pieces = Utils::split(text, '$');
  // Leading digits as atoi reads them, but clamped: atoi's result for a number past int's range
  // is undefined.
  auto number = [&pieces](std::size_t i) {
    // Text without leading digits reads as 0, and "12x" as 12.
    const long value = std::strtol(pieces[i].c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
  };
  if (pieces.size() > 0) level = number(0);
  // An empty piece between separators is present, not missing: "3$$1" turns music off.
  if (pieces.size() > 1) musicOn = number(1) == 1;
  if (pieces.size() > 2) sfxOn = number(2) == 1;
  if (pieces.size() > 3) sharedSocial = number(3) == 1;
  if (pieces.size() > 4) lastLevelPlayed = number(4);
}
