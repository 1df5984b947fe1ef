#include "game/content/ContentCheck.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/content/ContentManifest.h"
#include "game/level/LevelFile.h"
#include "game/level/WaveTable.h"
#include "game/model/Utils.h"

namespace {

constexpr int kSaveFields = 5;

bool isInteger(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// An MPEG audio frame header: the sync bits, a valid layer, bit rate and sample rate.
bool startsWithMpegFrame(const std::string& bytes) {
  size_t at = 0;
  if (bytes.compare(0, 3, "ID3") == 0 && bytes.size() >= 10) {
    const auto b = [&bytes](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(bytes[i]) & 0x7f); };
    at = 10 + (b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9));
  }
  if (bytes.size() < at + 4) return false;
  const auto u = [&bytes, at](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
  const bool sync = u(0) == 0xff && (u(1) & 0xe0) == 0xe0;
  const bool layer = (u(1) & 0x06) != 0;
  const int bitrate = u(2) >> 4;
  const int rate = (u(2) >> 2) & 3;
  return sync && layer && bitrate != 0 && bitrate != 15 && rate != 3;
}

}  // namespace

ContentCheck::ContentCheck(std::string directory) : directory_(std::move(directory)) {
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

std::vector<ContentFault> ContentCheck::run() {
  faults_.clear();
  checkLevels();
  checkCatalogue();
  checkSave();
  checkSounds();
  checkGraphics();
  return faults_;
}

std::string ContentCheck::path(const std::string& name) const { return directory_ + name; }

void ContentCheck::fault(const std::string& file, const std::string& problem) { faults_.push_back({file, problem}); }

bool ContentCheck::read(const std::string& name, std::string& bytes) {
  std::ifstream in(path(name), std::ios::binary);
  if (!in) {
    fault(name, "missing");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  bytes = text.str();
  if (bytes.empty()) {
    fault(name, "empty");
    return false;
  }
  return true;
}

void ContentCheck::checkLevels() {
  const std::vector<std::string> names = ContentManifest::levelFiles();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    std::string text;
    if (!read(name, text)) continue;
    const std::optional<LevelFile> level = LevelFile::parse(text);
    if (!level) {
      fault(name, "not a level file (bad JSON or not of the level-file shape)");
      continue;
    }
    const std::vector<float>& stops = level->getStops();
    if (stops.empty()) fault(name, "no checkpoint stops");
    for (size_t s = 1; s < stops.size(); ++s)
      if (stops[s] <= stops[s - 1]) fault(name, "stop " + std::to_string(s + 1) + " is not past the one before");
    for (const LevelFile::Placement& spawn : level->getSpawnPoints())
      if (WaveTable::wave(spawn.type).empty())
        fault(name, "spawn point of type " + std::to_string(spawn.type) + " has no wave");
    const bool bossPlace = (i + 1) % ContentManifest::kLevelsPerChapter == 0;
    if (bossPlace && !level->getBoss()) fault(name, "boss level without a boss");
    if (!bossPlace && level->getBoss()) fault(name, "a boss outside a chapter's last level");
  }
}

void ContentCheck::checkCatalogue() {
  const std::string name = "maps.dat";
  std::string bytes;
  if (!read(name, bytes)) return;
  const nlohmann::json root = nlohmann::json::parse(Utils::decrypt(bytes), nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("maps") || !root["maps"].is_array()) {
    fault(name, "does not descramble to a catalogue with a \"maps\" array");
    return;
  }
  const nlohmann::json& maps = root["maps"];
  if (maps.size() != static_cast<size_t>(ContentManifest::kLevels))
    fault(name, "has " + std::to_string(maps.size()) + " entries, not " + std::to_string(ContentManifest::kLevels));
  for (size_t i = 0; i < maps.size(); ++i) {
    const nlohmann::json& entry = maps[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty())
      fault(name, "entry " + std::to_string(i + 1) + " has no level name");
  }
}

void ContentCheck::checkSave() {
  const std::string name = "user.dat";
  std::string bytes;
  if (!read(name, bytes)) return;
  const std::vector<std::string> pieces = Utils::split(Utils::decrypt(bytes), '$');
  if (pieces.size() != static_cast<size_t>(kSaveFields)) {
    fault(name, "does not descramble to five fields joined by $");
    return;
  }
  for (const std::string& piece : pieces)
    if (!isInteger(piece)) {
      fault(name, "field \"" + piece + "\" is not a number");
      return;
    }
}

void ContentCheck::checkSounds() {
  for (const std::string& name : ContentManifest::soundFiles()) {
    std::string bytes;
    if (read(name, bytes) && !startsWithMpegFrame(bytes)) fault(name, "not an MP3 file");
  }
}
