// The file helpers of Utils: texts in the writable directory, first copied from the assets of the
// same name, optionally scrambled.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "game/model/Utils.h"

namespace {

// The save file and the catalogue are a few kilobytes; anything far larger is not one of them
// and reads as unreadable (so the game starts from the defaults instead of parsing junk).
constexpr long kMaxFileBytes = 1L << 20;

std::string writablePathOf(const std::string& name) { return engine::FileUtils::getInstance().getWritablePath() + name; }

bool canOpenForReading(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The whole file, or nothing when it cannot be opened or is too large to be ours.
bool readWholeFile(const std::string& path, std::string& out) {
  out.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[4096];
  std::size_t got;
  bool fits = true;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    if (static_cast<long>(out.size() + got) > kMaxFileBytes) {
      fits = false;
      break;
    }
    out.append(buffer, got);
  }
  std::fclose(file);
  if (!fits) out.clear();
  return fits;
}

bool alreadyHolds(const std::string& path, const std::string& bytes) {
  std::string current;
  return readWholeFile(path, current) && current == bytes;
}

// Through a temporary file beside `path`, synced and renamed over it: a crash, a kill or a full
// disk leaves either the old file or the new one, never half of one. Most writes would repeat what
// the file holds (every level load copies its level file, every level start saves): those are
// left out, sparing the disk two synced writes each.
bool writeAtomically(const std::string& path, const std::string& bytes,
                     engine::FileUtils::Sync sync = engine::FileUtils::Sync::ToDisk) {
  if (alreadyHolds(path, bytes)) return true;
  return engine::FileUtils::getInstance().writeStringToFile(bytes, path, sync);
}

void copyAsset(const std::string& name, const std::string& path) {
  const std::vector<std::uint8_t> data = engine::FileUtils::getInstance().getDataFromFile(name);
  // A copy of content, made again whenever it is missing or must be fresh: nothing to sync.
  writeAtomically(path, std::string(data.begin(), data.end()), engine::FileUtils::Sync::NotNeeded);
}

}  // namespace

std::string Utils::readFile(const std::string& name, bool forceCopy, bool descramble) {
  const std::string path = writablePathOf(name);
  if (forceCopy || !canOpenForReading(path)) copyAsset(name, path);
  std::string text;
  if (!readWholeFile(path, text)) return std::string();
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return descramble ? decrypt(text) : text;
}

void Utils::writeFile(const std::string& text, const std::string& name, bool scramble) {
  writeAtomically(writablePathOf(name), scramble ? encrypt(text) : text);
}
