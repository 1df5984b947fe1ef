/*
 * Plays music and effects through SDL_mixer, or stays silent when muted or when no device opens;
 * open_ tells which. File names are resolved to paths, and these are the keys of two caches that
 * own the loaded music and chunks until they are released or the player is destroyed. Effects are
 * known to callers by handles, which channelHandles_ ties to mixer channels.
 */
#include "engine/sdl/SdlAudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/FileUtils.h"

namespace engine {
namespace sdl {
namespace {
// The number of effects that can sound at once; unloadEffect scans the same range.
constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, rounding to nearest: 0.5 gives 64, and 0.3 gives 38.4, so
// 38.
int mixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioPlayer::SdlAudioPlayer(bool mute) {
  if (mute) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "brawlvex: no audio device (%s); running silently\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "brawlvex: no audio device (%s); running silently\n", Mix_GetError());
    // Undo the earlier steps here, because the destructor does nothing while open_ is false.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
}

SdlAudioPlayer::~SdlAudioPlayer() {
  if (!open_) return;
  // The order matters: playback stops before its data is freed, and the data is freed before the
  // mixer closes.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& entry : musics_) Mix_FreeMusic(entry.second);
  for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioPlayer::resolve(const std::string& file) {
  std::string path = FileUtils::getInstance().fullPathForFilename(file);
  // A name that is not found is passed on unchanged, so the mixer can still try it as a path.
  return path.empty() ? file : path;
}

Mix_Music* SdlAudioPlayer::music(const std::string& path) {
  auto it = musics_.find(path);
  if (it != musics_.end()) return it->second;
  Mix_Music* loaded = open_ ? Mix_LoadMUS(path.c_str()) : nullptr;
  // Only successful loads are cached, so a file that failed is tried again at the next request.
  if (loaded) musics_[path] = loaded;
  return loaded;
}

Mix_Chunk* SdlAudioPlayer::chunk(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* loaded = open_ ? Mix_LoadWAV(path.c_str()) : nullptr;
  if (loaded) chunks_[path] = loaded;
  return loaded;
}

void SdlAudioPlayer::preloadBackgroundMusic(const std::string& file) { music(resolve(file)); }

void SdlAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  currentMusic_ = resolve(file);
  // Set whether or not a track loads: without a device these flags alone answer
  // isBackgroundMusicPlaying.
  musicPlaying_ = true;
  musicPaused_ = false;
  if (Mix_Music* track = music(currentMusic_)) {
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    Mix_PlayMusic(track, loop ? -1 : 1);
  }
}

void SdlAudioPlayer::stopBackgroundMusic(bool releaseData) {
  musicPlaying_ = musicPaused_ = false;
  if (!open_) return;
  Mix_HaltMusic();
  if (releaseData) {
    // currentMusic_ keeps its path after a stop, so the track played last can be released even by
    // a later call; other preloaded tracks stay cached.
    auto it = musics_.find(currentMusic_);
    if (it != musics_.end()) {
      Mix_FreeMusic(it->second);
      musics_.erase(it);
    }
  }
}

void SdlAudioPlayer::pauseBackgroundMusic() {
  if (musicPlaying_) musicPaused_ = true;
  if (open_) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeBackgroundMusic() {
  musicPaused_ = false;
  if (open_) Mix_ResumeMusic();
}

// The mixer reports paused music as playing, so the pause has to come from musicPaused_.
bool SdlAudioPlayer::isBackgroundMusicPlaying() const {
  if (open_ && musicPlaying_ && !Mix_PlayingMusic()) return false;  // a track played once has ended
  return musicPlaying_ && !musicPaused_;
}

void SdlAudioPlayer::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlAudioPlayer::preloadEffect(const std::string& file) { chunk(resolve(file)); }

void SdlAudioPlayer::unloadEffect(const std::string& file) {
  auto it = chunks_.find(resolve(file));
  if (it == chunks_.end()) return;
  // A chunk still playing must be halted before it is freed.
  for (int channel = 0; channel < kChannels; ++channel)
    if (Mix_GetChunk(channel) == it->second) Mix_HaltChannel(channel);
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

unsigned SdlAudioPlayer::playEffect(const std::string& file, bool loop, float, float, float gain) {
  // A handle is used up even when nothing can be played; the caller gets a nonzero number that
  // matches no channel.
  unsigned handle = nextHandle_++;
  if (nextHandle_ == 0) nextHandle_ = 1;
  Mix_Chunk* sound = chunk(resolve(file));
  if (!sound) return handle;
  // This argument counts repeats, so 0 plays once, whereas Mix_PlayMusic above takes 1 for a
  // single play.
  int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0) return handle;
  // A channel keeps the volume of its previous sound, so it is set at each play. With effects
  // volume 0.5 and gain 0.5 the product 0.25 gives 32.
  Mix_Volume(channel, mixerVolume(effectsVolume_ * std::clamp(gain, 0.0f, 1.0f)));
  // Replaces the channel's former owner, so a late stop with the old handle cannot hit the new
  // sound.
  channelHandles_[channel] = handle;
  return handle;
}

// Entries outlive their sounds, so the channel must also still be playing. Paused channels count
// as playing, which is how resumeEffect finds them.
int SdlAudioPlayer::channelOf(unsigned handle) const {
  if (!open_) return -1;
  for (const auto& [channel, owner] : channelHandles_)
    if (owner == handle && Mix_Playing(channel)) return channel;
  return -1;
}

void SdlAudioPlayer::pauseEffect(unsigned handle) {
  int channel = channelOf(handle);
  if (channel >= 0) Mix_Pause(channel);
}

void SdlAudioPlayer::resumeEffect(unsigned handle) {
  int channel = channelOf(handle);
  if (channel >= 0) Mix_Resume(channel);
}

void SdlAudioPlayer::stopEffect(unsigned handle) {
  int channel = channelOf(handle);
  if (channel >= 0) Mix_HaltChannel(channel);
}

// Channel -1 stands for all effect channels; music is separate and is not touched.
void SdlAudioPlayer::pauseAllEffects() {
  if (open_) Mix_Pause(-1);
}

void SdlAudioPlayer::resumeAllEffects() {
  if (open_) Mix_Resume(-1);
}

void SdlAudioPlayer::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
  // With the owners forgotten, handles given out earlier no longer lead to a channel.
  channelHandles_.clear();
}

void SdlAudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace sdl
}  // namespace engine
