// brawlvex_art OUT_DIR [LEVELS_JSON]: draws every sprite sheet, animation file and special image
// into OUT_DIR. Street lengths follow the level table when it is given, so that each backdrop ends
// at its level's last stop. The same sources always give the same bytes.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnimationWriter.h"
#include "Atlas.h"
#include "Cast.h"
#include "Effects.h"
#include "Interface.h"
#include "Streets.h"

namespace {

// The object kinds the game and its gallery load animation files for.
const char* const kKeys[] = {"agent", "axe_fireman", "baseball_batter", "baseball_pitcher", "baton_cop", "biker", "boss1",
                             "boss2", "boss3", "boss4", "boss5", "coder", "doors", "fist_cop", "fist_fireman", "fist_man",
                             "forklift", "fx", "golfer", "gorilla", "guard_big", "guard", "laser_nerd", "manly_man",
                             "mime", "ninja", "pistol_cop", "player", "projectiles", "rifle_man", "riot_cop", "runner",
                             "man_big", "spikes", "tank", "water_spray", "weapons", "worker", "zombie"};

// A street's length in pixels: half its last stop in world units (backdrops are shown at scale 2).
std::map<std::pair<int, int>, int> streetLengths(const std::string& levelsPath) {
  std::map<std::pair<int, int>, int> lengths;
  // All fifteen streets get 1320 pixels first, so the at() lookup in run finds an entry whatever
  // the level table leaves out.
  for (int c = 1; c <= 5; ++c)
    for (int p = 1; p <= 3; ++p) lengths[{c, p}] = 1320;
  if (levelsPath.empty()) return lengths;
  std::ifstream in(levelsPath);
  // With exceptions off, a missing or malformed table parses to a discarded value, which is no
  // object, so the defaults stand and no error is raised.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("levels")) return lengths;
  for (const auto& level : doc["levels"]) {
    if (!level.contains("stops") || !level["stops"].is_array() || level["stops"].empty()) continue;
    const int c = level.value("chapter", 0), p = level.value("place", 0);
    const double last = level["stops"].back().get<double>();
    // Adding 0.5 rounds to the nearest pixel: a last stop of 2641 gives 1321. Places outside 1 to
    // 3 have no street to size; when two levels share a chapter and place, the later one wins.
    if (p >= 1 && p <= 3) lengths[{c, p}] = static_cast<int>(last / 2 + 0.5);
  }
  return lengths;
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) error = "cannot write " + path;
  return static_cast<bool>(out);
}

// Every clip must land on the state it was drawn for, and every frame it names must exist.
bool checkKinds(const std::vector<art::Kind>& kinds, const art::Atlas& objects, std::string& error) {
  std::set<std::string> keys;
  for (const art::Kind& kind : kinds) {
    keys.insert(kind.key);
    for (const art::Clip& clip : kind.clips) {
      const std::string name = art::animationName(kind.key, clip.state);
      // The state is turned into a name and read back; a mismatch means the name would select some
      // other state, so the run fails.
      if (art::stateForAnimation(name) != clip.state) {
        error = name + " would be taken for state \"" + art::stateForAnimation(name) + "\"";
        return false;
      }
      if (clip.frames.empty() || clip.seconds() <= 0) {
        error = name + " has no length";
        return false;
      }
      for (const art::ClipFrame& frame : clip.frames)
        if (!objects.has(frame.name)) {
          error = name + " names a missing frame " + frame.name;
          return false;
        }
    }
  }
  // Looks only for missing keys: a drawn kind that the list lacks still passes.
  for (const char* key : kKeys)
    if (!keys.count(key)) {
      error = std::string("no animations for ") + key;
      return false;
    }
  return true;
}

// Draws, checks and then writes one sheet after another, stopping at the first failure; files
// already written stay in place.
bool run(const std::string& out, const std::string& levelsPath, std::string& error) {
  std::vector<art::Kind> kinds = art::drawCast();
  kinds.push_back(art::drawEffects());

  art::Atlas objects;
  for (const art::Kind& kind : kinds) {
    // A clip frame with an empty picture is just a name; the picture must come from another frame
    // or from the extras, which checkKinds confirms against the finished atlas.
    for (const art::Clip& clip : kind.clips)
      for (const art::ClipFrame& frame : clip.frames)
        if (!frame.picture.empty()) objects.add(frame.name, frame.picture);
    // rfind with position 0 can match only at the start of the name, so it serves as a test for
    // the prefix "shadow".
    for (const art::ClipFrame& frame : kind.extras) {
      // Shadows give bodies their size: keep their whole rectangle.
      const bool whole = frame.name.rfind("shadow", 0) == 0 || frame.name == "end-zone.png";
      objects.add(frame.name, frame.picture, !whole);
    }
  }
  // Has to follow the loop over all kinds, since a frame may name a picture that a later kind
  // adds, and to precede the first write, so that a failed check leaves no output.
  if (!checkKinds(kinds, objects, error)) return false;
  if (!objects.write(out, "game-objects", error)) return false;
  for (const art::Kind& kind : kinds)
    if (!writeText(out + "/ani-" + kind.key + ".plist", art::animationFile(kind), error)) return false;

  art::Atlas interface;
  for (const art::NamedImage& frame : art::drawInterfaceFrames()) interface.add(frame.first, frame.second, false);
  if (!interface.write(out, "game", error)) return false;

  const auto lengths = streetLengths(levelsPath);
  art::Atlas maps1, maps2;
  for (int c = 1; c <= 5; ++c) {
    // Chapters 1 to 3 put 21 images on the first sheet, chapters 4 and 5 put 14 on the second: six
    // street halves and one arena per chapter.
    art::Atlas& sheet = c <= 3 ? maps1 : maps2;
    for (int p = 1; p <= 3; ++p) {
      const int length = lengths.at({c, p});
      const art::Image street = art::drawStreet(c, p, length);
      // The street is cut in two and the left part takes an odd column: 1321 gives 661 and 660, so
      // the parts meet without gap or overlap.
      const int first = (length + 1) / 2;
      sheet.add("bg" + std::to_string(c) + "_" + std::to_string(p) + "_1.png", street.cropped(0, 0, first, art::kStreetHeight), false);
      sheet.add("bg" + std::to_string(c) + "_" + std::to_string(p) + "_2.png",
                street.cropped(first, 0, length - first, art::kStreetHeight), false);
    }
    // Wide enough for a 2.2 : 1 screen at scale 2.
    sheet.add("bg" + std::to_string(c) + "_4_1.png", art::drawArena(c, 360), false);
  }
  if (!maps1.write(out, "game-maps-1", error) || !maps2.write(out, "game-maps-2", error)) return false;

  for (const art::NamedImage& image : art::drawSpecialImages(art::drawTitlePicture(720, 320)))
    if (!image.second.writePng(out + "/" + image.first)) {
      error = "cannot write " + out + "/" + image.first;
      return false;
    }
  return true;
}

}  // namespace

// Exit status 2 means a missing argument, 1 a failed run with its reason on stderr. Without a
// second argument the path is empty and the streets keep their default length.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: brawlvex_art OUT_DIR [LEVELS_JSON]\n");
    return 2;
  }
  std::string error;
  if (!run(argv[1], argc > 2 ? argv[2] : "", error)) {
    std::fprintf(stderr, "brawlvex_art: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
