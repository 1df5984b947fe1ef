/*
 * Turns sound requests into queued commands and carries them out later. The public play, stop,
 * pause and resume calls only append through addCmd; update() then counts down the delays, fades
 * the music where asked, and hands each due command to execute(), which picks a handler from a
 * table. The handlers share currentMusicId and the map of looping effects, which decide whether a
 * request is a repeat and which player handle an id refers to. Nothing is heard until update()
 * runs.
 */
#include "game/sound/SoundModel.h"

#include <cstdio>

#include "engine/AudioPlayer.h"
#include "engine/FileUtils.h"

// Rows follow the SOUND_CMD_ values and columns the SOUND_TYPE_ values, so the order here must
// change with those constants. Stop (2) with all effects (3) is [1][2], stopEveryEffect. Playing
// "all" has no meaning, hence the null entries.
const SoundModel::Execution SoundModel::kExecutions[4][4] = {
    {&SoundModel::playMusic, &SoundModel::playOneEffect, nullptr, nullptr},
    {&SoundModel::stopMusic, &SoundModel::stopOneEffect, &SoundModel::stopEveryEffect, &SoundModel::stopEverything},
    {&SoundModel::pauseMusic, &SoundModel::pauseOneEffect, &SoundModel::pauseEveryEffect,
     &SoundModel::pauseEverything},
    {&SoundModel::resumeMusic, &SoundModel::resumeOneEffect, &SoundModel::resumeEveryEffect,
     &SoundModel::resumeEverything},
};

namespace {

// The singleton's one reference.
SoundModel*& instanceSlot() {
  static SoundModel* instance = nullptr;
  return instance;
}

}  // namespace

SoundModel* SoundModel::getInstance() {
  SoundModel*& instance = instanceSlot();
  if (!instance) {
    instance = new SoundModel();
    // The constructor has already put the object in the release pool, so this extra reference is
    // what keeps it alive once the pool drains.
    instance->retain();
  }
  return instance;
}

void SoundModel::resetInstance() {
  SoundModel*& instance = instanceSlot();
  SoundModel* old = instance;
  // The slot is emptied before the release, so it never holds a pointer to a destroyed model.
  instance = nullptr;
  if (old) old->release();
}

SoundModel::SoundModel() : loopingEffects(UGMap<int, int>::create(kLoopingEffectsCapacity)) {
  autorelease();
  commands.reserve(50);
}

SoundModel::~SoundModel() = default;

std::string SoundModel::getSoundFilePath(int id) {
  char path[64];
  std::snprintf(path, sizeof path, "sounds/sound-%d.%s", id, "mp3");
  return path;
}

// The returned reference points into resolvedPaths and holds only until a change of search paths
// clears the map, so use it at once rather than keep it.
const std::string& SoundModel::fullPath(int id) {
  engine::FileUtils& files = engine::FileUtils::getInstance();
  if (resolvedForSearchPaths != files.getSearchPathsVersion()) {
    resolvedPaths.clear();
    resolvedForSearchPaths = files.getSearchPathsVersion();
  }
  auto found = resolvedPaths.find(id);
  if (found != resolvedPaths.end()) return found->second;
  const std::string name = getSoundFilePath(id);
  const std::string full = files.fullPathForFilename(name);
  // An unresolved file is remembered under its relative name, so it is not searched for again
  // until the search paths change.
  return resolvedPaths[id] = full.empty() ? name : full;
}

void SoundModel::addCmd(int soundId, int soundType, int cmdType, bool loop, float timeout, float fadeTime) {
  SoundCommand* command = SoundCommand::create();
  command->setSoundId(soundId);
  command->setSoundType(soundType);
  command->setCmdType(cmdType);
  command->setLoop(loop);
  command->setTimeout(timeout);
  command->setFadeTime(fadeTime);
  commands.emplace_back(command);
}

void SoundModel::addCmd(int soundId, int soundType, int cmdType, bool loop, float timeout) {
  addCmd(soundId, soundType, cmdType, loop, timeout, 0);
}

void SoundModel::playBackgroundMusic(int id, bool loop, float timeout, float fadeTime) {
  addCmd(id, SOUND_TYPE_MUSIC, SOUND_CMD_PLAY, loop, timeout, fadeTime);
}
void SoundModel::playEffect(int id, bool loop, float timeout) {
  addCmd(id, SOUND_TYPE_EFFECT, SOUND_CMD_PLAY, loop, timeout);
}
void SoundModel::stopBackgroundMusic(float t, bool fade) {
  // The one time t serves either as a delay or as a fade length. With t = 2, a fade starts at once
  // and lasts by that 2, while no fade means a hard stop after 2 seconds.
  addCmd(-1, SOUND_TYPE_MUSIC, SOUND_CMD_STOP, false, fade ? 0 : t, fade ? t : 0);
}
void SoundModel::stopEffect(int id, float t) { addCmd(id, SOUND_TYPE_EFFECT, SOUND_CMD_STOP, false, t); }
void SoundModel::stopAllEffects(float t) { addCmd(-1, SOUND_TYPE_ALL_EFFECTS, SOUND_CMD_STOP, false, t); }
void SoundModel::stopAllSounds(float t) { addCmd(-1, SOUND_TYPE_ALL, SOUND_CMD_STOP, false, t); }
void SoundModel::pauseBackgroundMusic(float t) { addCmd(-1, SOUND_TYPE_MUSIC, SOUND_CMD_PAUSE, false, t); }
void SoundModel::pauseEffect(int id, float t) { addCmd(id, SOUND_TYPE_EFFECT, SOUND_CMD_PAUSE, false, t); }
void SoundModel::pauseAllEffects(float t) { addCmd(-1, SOUND_TYPE_ALL_EFFECTS, SOUND_CMD_PAUSE, false, t); }
void SoundModel::pauseAllSounds(float t) { addCmd(-1, SOUND_TYPE_ALL, SOUND_CMD_PAUSE, false, t); }
void SoundModel::resumeBackgroundMusic(float t) { addCmd(-1, SOUND_TYPE_MUSIC, SOUND_CMD_RESUME, false, t); }
void SoundModel::resumeEffect(int id, float t) { addCmd(id, SOUND_TYPE_EFFECT, SOUND_CMD_RESUME, false, t); }
void SoundModel::resumeAllEffects(float t) { addCmd(-1, SOUND_TYPE_ALL_EFFECTS, SOUND_CMD_RESUME, false, t); }
void SoundModel::resumeAllSounds(float t) { addCmd(-1, SOUND_TYPE_ALL, SOUND_CMD_RESUME, false, t); }

void SoundModel::update(float dt) {
  // Most frames: nothing queued and no fade to undo.
  if (commands.empty() && fadeStartVolume == -1.0f) return;
  stepQueue(dt);
}

void SoundModel::stepQueue(float dt) {
  bool fading = false;
  // Executed commands leave the queue at once; the index then already names the next one.
  for (std::size_t i = 0; i < commands.size();) {
    SoundCommand* command = commands[i].get();
    const float timeout = command->getTimeout() - dt;
    // Clamped at 0, so a command that has waited out its delay stays due while it fades. With a
    // delay of 0.05 and steps of 0.02 it becomes due on the third step.
    command->setTimeout(timeout > 0 ? timeout : 0);
    if (command->getTimeout() > 0) {
      ++i;
      continue;
    }
    if (!(command->getFadeTime() > 0)) {
      // Execution comes before the erase because the queue's reference may be the last one holding
      // the command.
      execute(command);
      commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Fade the music out first; the command runs when the volume reaches 0.
    fadeElapsed += dt;
    // Kept in a member because the climb back to full volume still needs it after the command has
    // left the queue.
    fadeDuration = command->getFadeTime();
    // Taken only when no fade is in progress; a later step or a second fading command would
    // otherwise record an already lowered volume as the one to restore.
    if (fadeStartVolume == -1.0f) fadeStartVolume = getBackgroundMusicVolume();
    // The drop does not scale with the starting volume: from 1.0 with a fade time of 2, 0.5
    // seconds elapsed gives 0.75.
    const float volume = fadeStartVolume - fadeElapsed / fadeDuration;
    if (volume <= 0) {
      // Starts the count again from zero for the way back up.
      fadeElapsed = 0;
      execute(command);
      commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    setBackgroundMusicVolume(volume);
    fading = true;
    ++i;
  }

  // No fade-out left: bring the music back up to where the fade began.
  if (fadeStartVolume != -1.0f && !fading) {
    fadeElapsed += dt;
    const float volume = getBackgroundMusicVolume() + fadeElapsed / fadeDuration;
    if (volume >= fadeStartVolume) {
      setBackgroundMusicVolume(fadeStartVolume);
      // Back to the sentinel, which lets update() return early again once the queue is empty.
      fadeStartVolume = -1.0f;
    } else {
      setBackgroundMusicVolume(volume);
    }
  }
}

void SoundModel::execute(SoundCommand* command) {
  const int cmd = command->getCmdType();
  const int type = command->getSoundType();
  // Out-of-range values must be refused before they index the table. The caller still removes the
  // command, so it is dropped rather than retried.
  if (cmd < 1 || cmd > 4 || type < 1 || type > 4) return;
  const Execution execution = kExecutions[cmd - 1][type - 1];
  if (execution) (this->*execution)(command);
}

void SoundModel::playMusic(SoundCommand* command) {
  // Asking for the current track does not restart it, nor does it apply a different loop flag. The
  // id stays current until a stop handler resets it to -1.
  if (command->getSoundId() == currentMusicId) return;
  audioPlayer().playBackgroundMusic(fullPath(command->getSoundId()), command->isLoop());
  currentMusicId = command->getSoundId();
}

void SoundModel::playOneEffect(SoundCommand* command) {
  // An id that is already looping is not started a second time, which keeps one handle per id in
  // the map. One-shot effects are not recorded and may overlap.
  if (loopingEffects->containsKey(command->getSoundId())) return;
  const unsigned handle = audioPlayer().playEffect(fullPath(command->getSoundId()), command->isLoop(), 1.0f, 0.0f, 1.0f);
  // Past the map's capacity a looping effect still plays, but cannot be stopped by id.
  if (command->isLoop()) loopingEffects->append(command->getSoundId(), static_cast<int>(handle));
}

void SoundModel::stopMusic(SoundCommand*) {
  audioPlayer().stopBackgroundMusic(true);
  currentMusicId = -1;
}

void SoundModel::stopOneEffect(SoundCommand* command) {
  const int i = loopingEffects->indexOf(command->getSoundId());
  // Only looping effects are in the map, so a stop for a one-shot effect does nothing; pausing and
  // resuming by id work the same way.
  if (i < 0) return;
  audioPlayer().stopEffect(static_cast<unsigned>(loopingEffects->get(command->getSoundId())));
  loopingEffects->removeAt(i);
}

// Swaps in an empty map, and the unique_ptr frees the old one. It belongs with stopping all
// effects, since the stored handles are then of no use and a leftover id would block
// playOneEffect.
void SoundModel::forgetLoopingEffects() { loopingEffects.reset(UGMap<int, int>::create(kLoopingEffectsCapacity)); }

void SoundModel::stopEveryEffect(SoundCommand*) {
  audioPlayer().stopAllEffects();
  forgetLoopingEffects();
}

void SoundModel::stopEverything(SoundCommand*) {
  audioPlayer().stopBackgroundMusic(false);
  audioPlayer().stopAllEffects();
  currentMusicId = -1;
  forgetLoopingEffects();
}

void SoundModel::pauseMusic(SoundCommand*) { audioPlayer().pauseBackgroundMusic(); }

void SoundModel::pauseOneEffect(SoundCommand* command) {
  if (loopingEffects->containsKey(command->getSoundId()))
    audioPlayer().pauseEffect(static_cast<unsigned>(loopingEffects->get(command->getSoundId())));
}

void SoundModel::pauseEveryEffect(SoundCommand*) { audioPlayer().pauseAllEffects(); }

void SoundModel::pauseEverything(SoundCommand*) {
  audioPlayer().pauseBackgroundMusic();
  audioPlayer().pauseAllEffects();
}

void SoundModel::resumeMusic(SoundCommand*) { audioPlayer().resumeBackgroundMusic(); }

void SoundModel::resumeOneEffect(SoundCommand* command) {
  if (loopingEffects->containsKey(command->getSoundId()))
    audioPlayer().resumeEffect(static_cast<unsigned>(loopingEffects->get(command->getSoundId())));
}

void SoundModel::resumeEveryEffect(SoundCommand*) { audioPlayer().resumeAllEffects(); }

void SoundModel::resumeEverything(SoundCommand*) {
  audioPlayer().resumeBackgroundMusic();
  audioPlayer().resumeAllEffects();
}
