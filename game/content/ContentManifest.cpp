/*
 * Keeps fixed content names as tables of string literals and derives the regular ones by counting.
 * The fixed lists are local statics, made on the first call and handed out by reference, while
 * frames, level files and sounds are assembled into a new vector on each call. Levels are split
 * into a chapter and a place within it by the same sum for backdrops and level files, so the two
 * lists stay in step when the level constants change. No file is opened here; the functions return
 * names and leave the looking up to their caller.
 */
#include "game/content/ContentManifest.h"

#include <cstdio>

namespace {

// A run of frames whose names differ in one number. Both ends are included, so 1 and 4 give four
// names.
struct FramePattern {
  const char* pattern;
  int first;
  int last;
};

const FramePattern kNumberedFrames[] = {
    {"hit_flash2_%d.png", 1, 4}, {"blood%d.png", 1, 6},       {"stars%d.png", 1, 4},
    {"explosion%d.png", 1, 6},   {"boss4_spawn%d.png", 1, 5},
};

const char* const kNamedFrames[] = {
    "box-chapter-lock.png", "box-chapter.png", "box-confirm.png",   "box-option.png",  "box-pause.png",
    "box-share.png",        "button-close.png", "button-rate.png",  "button-share-fb.png",
    "button-share-tw.png",  "button-small.png", "button.png",       "chapter-title.png", "end-zone.png",
    "logo.png",             "pause-button.png", "pause.png",        "shadow1.png",     "shadow2.png",
    "shadow3.png",
};

// Arguments the pattern has no %d for are ignored, which lets one helper serve patterns with one,
// two or three numbers. A pattern must not ask for more than three, nor for another type. Text
// beyond 127 characters is cut off.
std::string formatted(const char* pattern, int a, int b = 0, int c = 0) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

// Copied into the kinds table on the first call of animationKinds(), so that call must come after
// this file's statics are initialised, or the copies could be empty.
const std::vector<const char*> kCharacterStates = {"idle"};

}  // namespace

const std::vector<const char*>& ContentManifest::spriteSheets() {
  static const std::vector<const char*> sheets = {"game.plist", "game-objects.plist", "game-maps-1.plist",
                                                  "game-maps-2.plist"};
  return sheets;
}

const std::vector<const char*>& ContentManifest::fonts() {
  static const std::vector<const char*> names = {"upheaval_36.fnt", "upheaval_60.fnt", "upheaval_60-hd.fnt"};
  return names;
}

const std::vector<const char*>& ContentManifest::images() {
  static const std::vector<const char*> names = {
      "special-analog.png",        "special-bar-angry-content.png", "special-bar-angry.png",
      "special-bar-hp-content.png", "special-bar-hp.png",           "special-bar-wp-content.png",
      "special-bar-wp.png",        "special-boss-bar-hp-content.png", "special-boss-bar-hp.png",
      "special-button-a.png",      "special-button-b.png",          "special-fade-background.png",
      "special-icon-angry.png",    "special-icon-hp.png",           "special-icon-wp.png",
      "special-next-arrow.png",    "special-title_bkg-hd.png",
  };
  return names;
}

// Gives 65 names in a fixed order: 20 named frames, 25 from the numbered patterns and 20
// backdrops.
std::vector<std::string> ContentManifest::spriteFrames() {
  std::vector<std::string> names(std::begin(kNamedFrames), std::end(kNamedFrames));
  for (const FramePattern& p : kNumberedFrames)
    for (int i = p.first; i <= p.last; ++i) names.push_back(formatted(p.pattern, i, p.last));
  // Every level's first backdrop piece, which is also its preview on the level-selection screen.
  for (int level = 1; level <= kLevels; ++level)
    names.push_back(formatted("bg%d_%d_%d.png", (level - 1) / kLevelsPerChapter + 1,
                              (level - 1) % kLevelsPerChapter + 1, 1));
  return names;
}

// Level 6 gives 5 / 4 + 1 = 2 and 5 % 4 + 1 = 2, so "level_2_2.json"; level 20 gives
// "level_5_4.json". Level::loadMap builds its name from MapData's chapter numbers, and the two
// must agree.
std::vector<std::string> ContentManifest::levelFiles() {
  std::vector<std::string> names;
  for (int level = 1; level <= kLevels; ++level)
    names.push_back(formatted("level_%d_%d.json", (level - 1) / kLevelsPerChapter + 1,
                              (level - 1) % kLevelsPerChapter + 1));
  return names;
}

std::vector<std::string> ContentManifest::soundFiles() {
  std::vector<std::string> names;
  // The ids form two separate runs, 13 here and 8 below, and the numbers between them are not
  // listed.
  for (int id = 1001; id <= 1013; ++id) names.push_back(formatted("sounds/sound-%d.mp3", id));
  for (int id = 10000; id <= 10007; ++id) names.push_back(formatted("sounds/sound-%d.mp3", id));
  return names;
}

// An empty state list still names an animation file; it just asks for no state in it. A state that
// code starts to request must be added here too, as "bullet" under "fx" is for
// BossFrame::fireShot.
const std::vector<ContentManifest::KindStates>& ContentManifest::animationKinds() {
  static const std::vector<KindStates> kinds = {
      {"agent", kCharacterStates},       {"axe_fireman", kCharacterStates}, {"baseball_batter", kCharacterStates},
      {"baseball_pitcher", {}},          {"baton_cop", kCharacterStates},   {"biker", kCharacterStates},
      {"boss1", kCharacterStates},       {"boss2", kCharacterStates},       {"boss3", kCharacterStates},
      {"boss4", kCharacterStates},       {"boss5", kCharacterStates},       {"coder", kCharacterStates},
      {"doors", {}},                     {"fist_cop", kCharacterStates},    {"fist_fireman", kCharacterStates},
      {"fist_man", kCharacterStates},    {"forklift", kCharacterStates},    {"fx", {"bullet", "eye_laser"}},
      {"golfer", kCharacterStates},      {"gorilla", kCharacterStates},     {"guard_big", kCharacterStates},
      {"guard", kCharacterStates},       {"laser_nerd", kCharacterStates},  {"manly_man", {}},
      {"mime", kCharacterStates},        {"ninja", kCharacterStates},       {"pistol_cop", kCharacterStates},
      {"player",
       {"idle", "run", "jump", "attack_1", "attack_2", "attack_3", "attack_4", "attack_5", "frenzy_attack_1",
        "frenzy_attack_2", "frenzy_attack_3", "frenzy_attack_4", "frenzy_attack_5", "aerial_attack", "ko",
        "get_up"}},
      {"projectiles", {}},               {"rifle_man", kCharacterStates},   {"riot_cop", kCharacterStates},
      {"runner", kCharacterStates},      {"man_big", kCharacterStates},     {"spikes", {}},
      {"tank", {}},                      {"water_spray", {}},               {"weapons", {}},
      {"worker", kCharacterStates},      {"zombie", kCharacterStates},
  };
  return kinds;
}

// The key is not looked up in the table: "guard_big" gives "ani-guard_big.plist", and an unknown
// key gives a name just as well.
std::string ContentManifest::animationFile(const std::string& key) { return "ani-" + key + ".plist"; }
