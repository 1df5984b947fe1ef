/*
 * Turns audio calls into lines of text in recorder_ and plays nothing. Play calls take their line
 * from a cache that depends on the search paths, while the other calls build theirs each time. The
 * music flags follow the calls so that the player can be asked about its state; for effects only a
 * handle counter is kept, not which ones are running.
 */
#include "engine/headless/RecordingAudioPlayer.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/FileUtils.h"

namespace engine {
namespace {
// What "%.2f" prints. The player only keeps volumes in [0, 1], and a float times 100 is exact in
// a double, so rounding that product the current way (half to even) gives the same two decimals
// without the cost of a formatted print (fades record a volume at every frame).
std::string volumeText(float volume) {
  const double hundredths = double(volume) * 100.0;
  // Negative zero is kept out because printf gives it a sign ("-0.00"); NaN fails the comparisons
  // and also takes the printed path.
  if (hundredths >= 0 && hundredths <= 100 && !std::signbit(hundredths)) {
    const int n = int(std::nearbyint(hundredths));
    // One digit before the point and two after: 0.5 makes n 50 and "0.50", 1 makes n 100 and
    // "1.00", and 0.125 makes 12.5, which rounds to the even 12 and "0.12".
    const char text[4] = {char('0' + n / 100), '.', char('0' + n / 10 % 10), char('0' + n % 10)};
    return std::string(text, sizeof text);
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", double(volume));
  return buffer;
}
}  // namespace

std::string RecordingAudioPlayer::contentName(const std::string& file) {
  for (std::string path : FileUtils::getInstance().getSearchPaths()) {
    if (path.empty()) continue;
    if (path.back() != '/') path += '/';
    // The first matching search path wins. The added slash keeps "data" from matching
    // "data2/a.mp3", and the size test keeps the result from being empty.
    if (file.size() > path.size() && file.compare(0, path.size(), path) == 0) return file.substr(path.size());
  }
  return file;
}

std::size_t RecordingAudioPlayer::FileEndHash::operator()(const std::string& file) const {
  constexpr std::size_t END = 16;
  // Names of up to 16 characters are hashed whole. Longer ones with equal length and ending
  // collide, which costs time but not correctness, as the map still compares full keys.
  const std::size_t from = file.size() > END ? file.size() - END : 0;
  return std::hash<std::string_view>()(std::string_view(file).substr(from)) ^ file.size();
}

const std::string& RecordingAudioPlayer::playText(const std::string& file, bool music, bool loop) {
  const unsigned searchPaths = FileUtils::getInstance().getSearchPathsVersion();
  // The cached lines hold shortened names, so a new version of the search paths makes all of them
  // stale.
  if (searchPaths != playTextsForSearchPaths_) {
    playTexts_.clear();
    playTextsForSearchPaths_ = searchPaths;
  }
  PlayTexts& texts = playTexts_[file];
  std::string& text = (music ? texts.music : texts.effect)[loop ? 1 : 0];
  // An empty string means not built yet; a built line has at least its verb. The reference
  // returned stays valid until the cache is next cleared, and record takes its own copy.
  if (text.empty()) text = (music ? "playMusic " : "playEffect ") + contentName(file) + (loop ? " loop" : "");
  return text;
}

void RecordingAudioPlayer::preloadBackgroundMusic(const std::string& file) {
  recorder_.record("preloadMusic " + contentName(file));
}

void RecordingAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  recorder_.record(playText(file, true, loop));
  musicPlaying_ = true;
  musicPaused_ = false;
}

void RecordingAudioPlayer::stopBackgroundMusic(bool releaseData) {
  recorder_.record(releaseData ? "stopMusic release" : "stopMusic");
  musicPlaying_ = false;
  musicPaused_ = false;
}

void RecordingAudioPlayer::pauseBackgroundMusic() {
  recorder_.record("pauseMusic");
  // A pause with no music started is recorded but leaves the flag alone.
  if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudioPlayer::resumeBackgroundMusic() {
  recorder_.record("resumeMusic");
  musicPaused_ = false;
}

// Reached from the setter with a clamped volume that differs from the stored one; storing it here
// is what keeps an equal call that follows from being recorded.
void RecordingAudioPlayer::recordMusicVolume(float volume) {
  musicVolume_ = volume;
  recorder_.record("musicVolume " + volumeText(volume));
}

void RecordingAudioPlayer::preloadEffect(const std::string& file) { recorder_.record("preloadEffect " + contentName(file)); }

void RecordingAudioPlayer::unloadEffect(const std::string& file) { recorder_.record("unloadEffect " + contentName(file)); }

unsigned RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float, float, float) {
  recorder_.record(playText(file, false, loop));
  unsigned handle = nextHandle_++;
  // When the counter wraps around it skips 0, so 0 is never handed out as a handle.
  if (nextHandle_ == 0) nextHandle_ = 1;
  return handle;
}

void RecordingAudioPlayer::pauseEffect(unsigned handle) { recorder_.record("pauseEffect " + std::to_string(handle)); }
void RecordingAudioPlayer::resumeEffect(unsigned handle) { recorder_.record("resumeEffect " + std::to_string(handle)); }
void RecordingAudioPlayer::stopEffect(unsigned handle) { recorder_.record("stopEffect " + std::to_string(handle)); }
void RecordingAudioPlayer::pauseAllEffects() { recorder_.record("pauseAllEffects"); }
void RecordingAudioPlayer::resumeAllEffects() { recorder_.record("resumeAllEffects"); }
void RecordingAudioPlayer::stopAllEffects() { recorder_.record("stopAllEffects"); }

void RecordingAudioPlayer::recordEffectsVolume(float volume) {
  effectsVolume_ = volume;
  recorder_.record("effectsVolume " + volumeText(volume));
}

}  // namespace engine
