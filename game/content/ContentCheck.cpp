/*
 * Tests content files one group at a time and collects a fault for each problem instead of
 * stopping at the first. run clears the shared fault list, calls the group checks in turn and
 * returns a copy of the list. Each check gets its bytes through read, which records a missing or
 * empty file itself, so the caller just moves on when it yields false. Levels, catalogue, save and
 * sounds are judged here; an MP3 is walked frame by frame without decoding its audio.
 */
#include "game/content/ContentCheck.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/content/ContentManifest.h"
#include "game/level/LevelFile.h"
#include "game/level/WaveTable.h"
#include "game/model/Utils.h"

namespace {

// The fault text in checkSave spells this number out as a word, so change both together.
constexpr int kSaveFields = 5;

// Accepts an optional minus followed by at least one digit: "-7" passes, while "", "-", "+7" and
// "1.5" do not.
bool isInteger(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// The audio frame count an encoder's "Xing"/"Info" frame announces, or -1 without one.
long infoFrameCount(const std::string& frame) {
  size_t tag = frame.find("Xing");
  if (tag == std::string::npos) tag = frame.find("Info");
  // The tag takes 4 bytes, the flags 4 and the count 4, so 12 bytes must be present before word
  // may read them.
  if (tag == std::string::npos || frame.size() < tag + 12) return -1;
  // Reads four bytes with the highest first: 00 00 01 02 gives 258. The unsigned cast keeps bytes
  // above 127 from turning negative and spoiling the sum.
  const auto word = [&frame](size_t i) {
    unsigned long value = 0;
    for (size_t k = 0; k < 4; ++k) value = value << 8 | static_cast<unsigned char>(frame[i + k]);
    return value;
  };
  // The lowest flag bit says whether a frame count follows; without it the next word means
  // something else.
  if (!(word(tag + 4) & 1u)) return -1;
  return static_cast<long>(word(tag + 8));
}

// Walks the MPEG layer III frames of an MP3 from its first to its last byte; "" when they chain
// to the end (a trailing ID3v1 tag allowed), else what is wrong.
std::string mp3Fault(const std::string& bytes) {
  static const int kBitrates[2][15] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
                                       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}};
  static const int kRates[3] = {44100, 48000, 32000};
  const auto u = [&bytes](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(bytes[i])); };
  size_t at = 0;
  // An ID3v2 tag stores its size in four bytes of 7 bits each and leaves out its own 10-byte
  // header. Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the first frame is expected at 267.
  if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0)
    at = 10 + ((u(6) & 0x7f) << 21 | (u(7) & 0x7f) << 14 | (u(8) & 0x7f) << 7 | (u(9) & 0x7f));
  size_t end = bytes.size();
  if (end >= 128 && bytes.compare(end - 128, 3, "TAG") == 0) end -= 128;
  int frames = 0;
  long expectedFrames = -1;  // from the encoder's info frame, when there is one
  while (at < end) {
    if (end - at < 4) return "truncated inside a frame header";
    const size_t version = (u(at + 1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const size_t layer = (u(at + 1) >> 1) & 3;    // 1: layer III
    const size_t bitrate = u(at + 2) >> 4;
    const size_t rate = (u(at + 2) >> 2) & 3;
    const bool sync = u(at) == 0xff && (u(at + 1) & 0xe0) == 0xe0;
    // These tests also guard the table lookups below: bitrate 15 and rate 3 lie outside the
    // arrays, and bitrate 0 would give a length of 0 or 1 and stall the walk.
    if (!sync || version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rate == 3)
      return frames == 0 ? "not an MP3 file" : "damaged frame at byte " + std::to_string(at);
    const bool mpeg1 = version == 3;
    const int hz = kRates[rate] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    // Bytes in the frame, header included, rounded down, plus one if the padding bit is set.
    // MPEG-1 at 128 kbit/s and 44100 Hz gives 144000 * 128 / 44100 = 417, or 418 with padding.
    const size_t length =
        static_cast<size_t>((mpeg1 ? 144000 : 72000) * kBitrates[mpeg1 ? 0 : 1][bitrate] / hz) + ((u(at + 2) >> 1) & 1);
    if (at + length > end) return "truncated in frame " + std::to_string(frames + 1);
    // Only the first frame can be the info frame. It is not part of the count it announces, so the
    // last check compares frames - 1: an announced 100 needs 101 frames walked.
    if (frames == 0) expectedFrames = infoFrameCount(bytes.substr(at, length));
    at += length;
    ++frames;
  }
  if (frames == 0) return "no audio frames";
  // A cut on a frame boundary leaves whole frames: only the info frame's count tells.
  if (expectedFrames >= 0 && frames - 1 != expectedFrames)
    return "truncated: " + std::to_string(frames - 1) + " of " + std::to_string(expectedFrames) + " audio frames";
  return "";
}

}  // namespace

ContentCheck::ContentCheck(std::string directory) : directory_(std::move(directory)) {
  // path joins by plain concatenation, so the slash must be there. An empty directory stays empty,
  // as a lone slash would point at the file system root.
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
    // Stops must rise strictly, so an equal neighbour is a fault too: 100, 300, 300 reports stop
    // 3.
    for (size_t s = 1; s < stops.size(); ++s)
      if (stops[s] <= stops[s - 1]) fault(name, "stop " + std::to_string(s + 1) + " is not past the one before");
    for (const LevelFile::Placement& spawn : level->getSpawnPoints())
      if (WaveTable::wave(spawn.type).empty())
        fault(name, "spawn point of type " + std::to_string(spawn.type) + " has no wave");
    // The position in the manifest decides, so levelFiles must list the levels in chapter order. i
    // counts from 0: if a chapter had 10 levels, indexes 9 and 19 would be boss places.
    const bool bossPlace = (i + 1) % ContentManifest::kLevelsPerChapter == 0;
    if (bossPlace && !level->getBoss()) fault(name, "boss level without a boss");
    if (!bossPlace && level->getBoss()) fault(name, "a boss outside a chapter's last level");
  }
}

void ContentCheck::checkCatalogue() {
  const std::string name = "maps.dat";
  std::string bytes;
  if (!read(name, bytes)) return;
  // The false argument makes the parser return a discarded value on bad JSON instead of throwing,
  // which the next line tests first.
  const nlohmann::json root = nlohmann::json::parse(Utils::decrypt(bytes), nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("maps") || !root["maps"].is_array()) {
    fault(name, "does not descramble to a catalogue with a \"maps\" array");
    return;
  }
  const nlohmann::json& maps = root["maps"];
  if (maps.size() != static_cast<size_t>(ContentManifest::kLevels))
    fault(name, "has " + std::to_string(maps.size()) + " entries, not " + std::to_string(ContentManifest::kLevels));
  // Runs over the entries actually present, so a wrong count and nameless entries are reported in
  // one pass.
  for (size_t i = 0; i < maps.size(); ++i) {
    const nlohmann::json& entry = maps[i];
    // The order matters: get would throw on an entry whose name is not a string.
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
  // Stops at the first bad field, so a damaged save yields one fault and not five.
  for (const std::string& piece : pieces)
    if (!isInteger(piece)) {
      fault(name, "field \"" + piece + "\" is not a number");
      return;
    }
}

void ContentCheck::checkSounds() {
  for (const std::string& name : ContentManifest::soundFiles()) {
    std::string bytes;
    if (!read(name, bytes)) continue;
    const std::string problem = mp3Fault(bytes);
    if (!problem.empty()) fault(name, problem);
  }
}
