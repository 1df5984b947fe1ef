/*
 * Collects named pictures, lays them out in one texture and writes that texture as a PNG with a
 * property list describing where each frame lies. add() trims a picture and either stores it or
 * points the name at an equal one already held. pack() then places the stored pictures and copies
 * the positions to the names, and propertyList() reads those, so it needs pack() to have run.
 * write() performs the whole sequence and refuses to start if a name was added twice.
 */
#include "Atlas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

namespace art {

namespace {

// Transparent pixels left between neighbours on a shelf and between shelves, so that pictures
// never touch.
constexpr int kGap = 1;

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Each input character is looked at once, so the ampersand of an entity just written is not
// escaped again.
std::string escapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace

void Atlas::add(const std::string& name, const Image& picture, bool trim) {
  // The first picture under a name stays. The repeat is only noted here, and write() turns it into
  // an error.
  if (frames_.count(name)) {
    duplicates_.push_back(name);
    return;
  }
  int x = 0, y = 0, w = picture.width(), h = picture.height();
  if (trim) {
    picture.opaqueBounds(x, y, w, h);
    if (w == 0) x = y = 0, w = h = 1;  // an empty picture still needs a rectangle
  }
  Image cut = picture.cropped(x, y, w, h);
  // The key mixes in the trim position and the untrimmed size, since equal pixels cut from
  // different places need different offsets and may not share an entry.
  const std::uint64_t key = cut.hash() ^ (static_cast<std::uint64_t>(x) << 40) ^ (static_cast<std::uint64_t>(y) << 52) ^
                            (static_cast<std::uint64_t>(picture.width()) << 20) ^ static_cast<std::uint64_t>(picture.height());
  // This is the slot a new picture would take; it is replaced below if an equal picture is found.
  std::size_t index = pictures_.size();
  auto range = byHash_.equal_range(key);
  bool shared = false;
  for (auto it = range.first; it != range.second; ++it) {
    const Picture& p = pictures_[it->second];
    // Different pictures can have the same key, so a match counts only when the trim, the source
    // size and the pixels all agree.
    if (p.trimX == x && p.trimY == y && p.sourceW == picture.width() && p.sourceH == picture.height() && p.image == cut) {
      index = it->second;
      shared = true;
      break;
    }
  }
  if (!shared) {
    pictures_.push_back(Picture{std::move(cut), x, y, picture.width(), picture.height()});
    byHash_.emplace(key, index);
  }
  // The placement stays zero until pack() fills it in.
  frames_[name] = Frame{index, {}};
}

std::vector<std::string> Atlas::names() const {
  std::vector<std::string> out;
  for (const auto& f : frames_) out.push_back(f.first);
  return out;
}

void Atlas::pack() {
  std::vector<std::size_t> order(pictures_.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first gives tight shelves; the index breaks ties so the layout never depends on sort internals.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Image& ia = pictures_[a].image;
    const Image& ib = pictures_[b].image;
    if (ia.height() != ib.height()) return ia.height() > ib.height();
    if (ia.width() != ib.width()) return ia.width() > ib.width();
    return a < b;
  });
  int x = 0, y = 0, shelf = 0, width = 0;
  for (std::size_t i : order) {
    Picture& p = pictures_[i];
    // Testing x > 0 lets a picture wider than maxWidth_ have a shelf of its own instead of
    // wrapping without end. With a limit of 100, a picture 60 wide moves x to 61; one of 39 still
    // fits at exactly 100, and one of 40 starts a new shelf.
    if (x > 0 && x + p.image.width() > maxWidth_) {
      x = 0;
      y += shelf + kGap;
      shelf = 0;
    }
    p.x = x, p.y = y;
    x += p.image.width() + kGap;
    shelf = std::max(shelf, p.image.height());
    // x already includes the gap after the picture, which must not widen the texture.
    width = std::max(width, x - kGap);
  }
  const int height = y + shelf;
  // An atlas without pictures still gets a texture of one pixel by one.
  texture_ = Image(std::max(1, width), std::max(1, height));
  for (const Picture& p : pictures_) texture_.paste(p.image, p.x, p.y);
  // Names that share a picture all receive the same placement.
  for (auto& [name, frame] : frames_) {
    const Picture& p = pictures_[frame.picture];
    frame.place = Placement{p.x, p.y, p.image.width(), p.image.height(), p.trimX, p.trimY, p.sourceW, p.sourceH};
  }
}

std::string Atlas::propertyList(const std::string& textureFile) const {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (const auto& [name, frame] : frames_) {
    const Placement& p = frame.place;
    // Offset of the rectangle's centre from the untrimmed centre, y pointing up.
    const float ox = p.trimX + p.w * 0.5f - p.sourceW * 0.5f;
    // In a source 64 high, a rectangle with trimY 10 and h 50 has its centre 35 rows down, so oy
    // is 32 - 35 = -3, a little below the middle.
    const float oy = p.sourceH * 0.5f - (p.trimY + p.h * 0.5f);
    out << "    <key>" << escapeXml(name) << "</key>\n    <dict>\n"
        << "      <key>frame</key><string>{{" << p.x << "," << p.y << "},{" << p.w << "," << p.h << "}}</string>\n"
        << "      <key>offset</key><string>{" << number(ox) << "," << number(oy) << "}</string>\n"
        << "      <key>rotated</key><false/>\n"
        << "      <key>sourceSize</key><string>{" << p.sourceW << "," << p.sourceH << "}</string>\n"
        << "    </dict>\n";
  }
  out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>size</key><string>{" << texture_.width() << "," << texture_.height() << "}</string>\n"
      << "    <key>textureFileName</key><string>" << escapeXml(textureFile) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
  return out.str();
}

bool Atlas::write(const std::string& dir, const std::string& stem, std::string& error) {
  if (!duplicates_.empty()) {
    error = stem + ": frame added twice: " + duplicates_.front();
    return false;
  }
  // This has to come before the texture is saved and the list is built, as both use its results.
  pack();
  const std::string png = stem + ".png";
  if (!texture_.writePng(dir + "/" + png)) {
    error = "cannot write " + dir + "/" + png;
    return false;
  }
  std::ofstream plist(dir + "/" + stem + ".plist", std::ios::binary);
  // The list names the image without its directory, so the two files can be moved together.
  plist << propertyList(png);
  // Writing to a stream that did not open leaves it in a failed state, so this check also catches
  // a failed open. The PNG is already on disk by then.
  if (!plist) {
    error = "cannot write " + dir + "/" + stem + ".plist";
    return false;
  }
  return true;
}

}  // namespace art
