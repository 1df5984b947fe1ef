/*
 * Checks the texts an audio player records for volume changes and for played files. Volumes are
 * compared with what snprintf prints, over chosen values and a sweep of the floats between 0 and
 * 1. File names are recorded relative to the search paths, so that test changes the paths between
 * calls and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/headless/RecordingAudioPlayer.h"

using engine::RecordingAudioPlayer;

namespace {

std::string printed(float volume) {
  char text[32];
  std::snprintf(text, sizeof text, "musicVolume %.2f", double(volume));
  return text;
}

}  // namespace

// The recorded volume must read exactly as "%.2f" would print it, halves included.
TEST(RecordingAudioPlayerTest, VolumesReadAsTwoDecimalPrints) {
  RecordingAudioPlayer audio;
  // 0.125, 0.375, 0.625 and 0.875 are exact in binary and so lie truly halfway between two prints.
  // 0.005f and 0.015f are only near a half, so their stored value decides the rounding.
  std::vector<float> volumes = {0.125f, 0.375f, 0.625f, 0.875f, 0.005f, 0.015f, 0.995f, 0.5f, 0.0f, 1.0f,
                                0.1f,   0.7f,   1e-30f,  0.0049999f};
  // Every 4099th float of [0, 1] besides.
  std::uint32_t oneBits;
  const float one = 1.0f;
  std::memcpy(&oneBits, &one, sizeof one);
  // Bit patterns of positive floats rise with their value, so counting up to the pattern of 1.0f
  // walks through (0, 1). The stride keeps this to about 260,000 values.
  for (std::uint32_t bits = 1; bits < oneBits; bits += 4099) {
    float volume;
    std::memcpy(&volume, &bits, sizeof volume);
    volumes.push_back(volume);
  }
  for (float volume : volumes) {
    audio.setBackgroundMusicVolume(volume == 0.5f ? 0.25f : 0.5f);  // so that the next one is a change
    // Drops the call made by the line above, leaving only the volume under test.
    audio.recorder().clear();
    audio.setBackgroundMusicVolume(volume);
    ASSERT_EQ(audio.recorder().calls(), std::vector<std::string>{printed(volume)}) << volume;
  }
  // Volumes are clamped to 0..1 before being recorded: 2 reads as 1.00 and -1 as 0.00.
  audio.setBackgroundMusicVolume(2.0f);
  audio.setEffectsVolume(-1.0f);
  EXPECT_EQ(audio.recorder().calls().back(), "effectsVolume 0.00");
  EXPECT_EQ(audio.recorder().calls()[audio.recorder().calls().size() - 2], "musicVolume 1.00");
}

// Play texts are kept per file; the content name follows the search paths in force.
TEST(RecordingAudioPlayerTest, PlayTextsFollowTheSearchPaths) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  // The file helper is shared by the whole process, so its paths are put back before the test
  // ends.
  const std::vector<std::string> saved = files.getSearchPaths();
  RecordingAudioPlayer recording;
  engine::AudioPlayer& audio = recording;
  files.setSearchPaths({"/c/a/"});
  audio.playEffect("/c/a/sounds/sound-1.mp3", false);
  audio.playEffect("/c/a/sounds/sound-1.mp3", true);
  audio.playBackgroundMusic("/c/a/sounds/sound-1.mp3", true);
  // This file lies outside the search path "/c/a/", so it is recorded under its full path.
  audio.playEffect("/c/b/sounds/sound-1.mp3", false);
  // Under "/c/" the file already played shortens to "a/sounds/sound-1.mp3", so a text kept from
  // before the change must not be reused.
  files.setSearchPaths({"/c/"});
  audio.playEffect("/c/a/sounds/sound-1.mp3", false);
  files.setSearchPaths(saved);
  EXPECT_EQ(recording.recorder().calls(),
            (std::vector<std::string>{"playEffect sounds/sound-1.mp3", "playEffect sounds/sound-1.mp3 loop",
                                      "playMusic sounds/sound-1.mp3 loop", "playEffect /c/b/sounds/sound-1.mp3",
                                      "playEffect a/sounds/sound-1.mp3"}));
}
