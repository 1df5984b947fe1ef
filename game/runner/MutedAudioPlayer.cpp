/*
 * Sets the wrapped player's volumes to 0 once, at construction.
 */
#include "game/runner/MutedAudioPlayer.h"

MutedAudioPlayer::MutedAudioPlayer(engine::AudioPlayer& inner) : inner_(inner) {
  inner_.setBackgroundMusicVolume(0.0f);
  inner_.setEffectsVolume(0.0f);
}
