/*
 * Picks the installed player on each getInstance() call, falling back to one shared recorder that
 * is built on first need.
 */
#include "engine/AudioPlayer.h"

#include "engine/headless/RecordingAudioPlayer.h"

namespace engine {
namespace {
AudioPlayer* g_player = nullptr;

AudioPlayer& silentPlayer() {
  static RecordingAudioPlayer player;
  return player;
}
}  // namespace

AudioPlayer& AudioPlayer::getInstance() { return g_player ? *g_player : silentPlayer(); }

void AudioPlayer::setInstance(AudioPlayer* player) { g_player = player; }

}  // namespace engine
