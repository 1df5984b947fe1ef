/*
 * Reads a text font description into glyph, kerning and page tables and loads the page textures.
 * load() looks in the cache, then reads the file, has parse() build the tables, and lets
 * loadPages() fill in the textures before the font is cached under its requested name. parse()
 * alone leaves the pages null. Broken text gives nullptr and a message, with the line number where
 * one applies; the lookups answer with null or 0 for what the font lacks.
 */
#include "engine/BitmapFont.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// Keeps numbers in a range where glyph arithmetic cannot overflow.
constexpr long kLimit = 1 << 20;
constexpr int kMaxPages = 256;

// One split line: its first word and the key-value pairs after it, a repeated key keeping its last
// value.
struct Line {
  std::string tag;
  std::map<std::string, std::string> values;
};

// Splits `tag key=value key="quoted value" ...`; false on an unterminated quote.
bool splitLine(const std::string& text, Line& line) {
  std::size_t i = 0, n = text.size();
  auto skipSpace = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  };
  skipSpace();
  while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') line.tag += text[i++];
  // Each pass takes one pair: "char id=65 x=2" has the tag char, then gives id as 65 and x as 2. A
  // key without an equals sign is stored with an empty value.
  while (true) {
    skipSpace();
    if (i >= n) return true;
    std::string key;
    while (i < n && text[i] != '=' && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') key += text[i++];
    std::string value;
    if (i < n && text[i] == '=') {
      ++i;
      if (i < n && text[i] == '"') {
        std::size_t end = text.find('"', i + 1);
        if (end == std::string::npos) return false;
        value = text.substr(i + 1, end - i - 1);
        i = end + 1;
      } else {
        while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') value += text[i++];
      }
    }
    line.values[key] = value;
  }
}

// Reads numbers from one line and words its errors. It refers to the line instead of copying it,
// so the line must outlive the reader.
class LineReader {
 public:
  LineReader(const Line& line, int number, std::string* error) : line_(line), number_(number), error_(error) {}

  // Reads an integer member; a missing one leaves `out` as it is unless required.
  bool integer(const char* key, int& out, bool required = false) {
    auto it = line_.values.find(key);
    if (it == line_.values.end()) return required ? fail(std::string("missing ") + key) : true;
    const std::string& text = it->second;
    // strtol sets errno on overflow but does not clear it on success, so an old error would spoil
    // a good number.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12px" stops at the p and fails, leaving `out` untouched.
    if (text.empty() || *end != '\0' || errno != 0 || value < -kLimit || value > kLimit)
      return fail(std::string("bad number for ") + key + ": \"" + text + "\"");
    out = int(value);
    return true;
  }

  bool fail(const std::string& what) {
    if (error_) *error_ = "line " + std::to_string(number_) + " (" + line_.tag + "): " + what;
    return false;
  }

 private:
  const Line& line_;
  int number_;
  std::string* error_;
};

std::map<std::string, Ptr<BitmapFont>>& cache() {
  static std::map<std::string, Ptr<BitmapFont>> fonts;
  return fonts;
}

}  // namespace

BitmapFont* BitmapFont::parse(const std::string& text, std::string* error) {
  // Held by a Ptr, so every early return below frees the half-built font.
  Ptr<BitmapFont> font(new BitmapFont());
  font->release();  // the Ptr holds the only reference
  std::istringstream stream(text);
  std::string raw;
  int number = 0;
  bool sawCommon = false;
  int pageCount = -1;
  while (std::getline(stream, raw)) {
    ++number;
    Line line;
    if (!splitLine(raw, line)) {
      if (error) *error = "line " + std::to_string(number) + ": unterminated quote";
      return nullptr;
    }
    LineReader read(line, number, error);
    // Lines with a tag not handled here, blank ones included, are skipped.
    if (line.tag == "info") {
      auto face = line.values.find("face");
      if (face != line.values.end()) font->face_ = face->second;
      if (!read.integer("size", font->size_)) return nullptr;
    } else if (line.tag == "common") {
      sawCommon = true;
      if (!read.integer("lineHeight", font->lineHeight_, true) || !read.integer("base", font->base_)) return nullptr;
      if (font->lineHeight_ <= 0) return read.fail("lineHeight must be positive"), nullptr;
      if (line.values.count("pages")) {
        if (!read.integer("pages", pageCount)) return nullptr;
        if (pageCount < 0 || pageCount > kMaxPages) return read.fail("bad page count"), nullptr;
      }
    } else if (line.tag == "page") {
      int id = -1;
      if (!read.integer("id", id, true)) return nullptr;
      auto file = line.values.find("file");
      if (file == line.values.end() || file->second.empty()) return read.fail("missing file"), nullptr;
      // A count given on an earlier line sets the limit; without one, ids up to 255 pass.
      int limit = pageCount >= 0 ? pageCount : kMaxPages;
      if (id < 0 || id >= limit) return read.fail("page id out of range"), nullptr;
      // Pages may come in any order: id 2 first makes three slots, with 0 and 1 empty until
      // declared.
      if (font->pageFiles_.size() <= std::size_t(id)) font->pageFiles_.resize(std::size_t(id) + 1);
      font->pageFiles_[std::size_t(id)] = file->second;
    } else if (line.tag == "char") {
      int id = 0;
      Glyph glyph;
      if (!read.integer("id", id, true) || !read.integer("x", glyph.x) || !read.integer("y", glyph.y) ||
          !read.integer("width", glyph.width) || !read.integer("height", glyph.height) ||
          !read.integer("xoffset", glyph.xOffset) || !read.integer("yoffset", glyph.yOffset) ||
          !read.integer("xadvance", glyph.xAdvance) || !read.integer("page", glyph.page))
        return nullptr;
      if (id < 0) return read.fail("negative character id"), nullptr;
      if (glyph.x < 0 || glyph.y < 0 || glyph.width < 0 || glyph.height < 0)
        return read.fail("negative glyph rectangle"), nullptr;
      // Only the range is tested here, as the page line may still follow; the loop after the text
      // checks that it was declared.
      if (glyph.page < 0 || glyph.page >= kMaxPages) return read.fail("page out of range"), nullptr;
      font->glyphs_[std::uint32_t(id)] = glyph;
    } else if (line.tag == "kerning") {
      int first = 0, second = 0, amount = 0;
      if (!read.integer("first", first, true) || !read.integer("second", second, true) ||
          !read.integer("amount", amount, true))
        return nullptr;
      if (first < 0 || second < 0) return read.fail("negative character id"), nullptr;
      // The pair becomes one key with the first id in the upper 32 bits, so 65 then 86 differs
      // from 86 then 65. getKerning() must build the key the same way.
      font->kernings_[(std::uint64_t(std::uint32_t(first)) << 32) | std::uint32_t(second)] = amount;
    }
  }
  if (!sawCommon) {
    if (error) *error = "no \"common\" line";
    return nullptr;
  }
  for (const auto& glyph : font->glyphs_)
    if (std::size_t(glyph.second.page) >= font->pageFiles_.size() || font->pageFiles_[std::size_t(glyph.second.page)].empty()) {
      if (error) *error = "character " + std::to_string(glyph.first) + " uses an undeclared page";
      return nullptr;
    }
  font->pages_.resize(font->pageFiles_.size());
  // The extra reference goes to the autorelease pool, so the font survives the end of the Ptr and
  // reaches the caller.
  font->retain();
  font->autorelease();
  return font.get();
}

BitmapFont* BitmapFont::load(const std::string& filename, std::string* error) {
  auto cached = cache().find(filename);
  if (cached != cache().end()) return cached->second.get();
  FileUtils& files = FileUtils::getInstance();
  std::string path = files.fullPathForFilename(filename);
  std::string text = path.empty() ? std::string() : files.getStringFromFile(path);
  if (text.empty()) {
    if (error) *error = filename + ": missing or empty";
    return nullptr;
  }
  std::string why;
  BitmapFont* font = parse(text, &why);
  if (!font) {
    if (error) *error = filename + ": " + why;
    return nullptr;
  }
  // Page files are looked up beside the font file. A missing page sets the error text although the
  // font is still returned.
  if (!font->loadPages(FileUtils::directoryOf(path), error)) return nullptr;
  // Reached only on success, so a failed load is tried again next time, while a font with missing
  // pages stays cached as it is.
  cache()[filename] = font;
  return font;
}

void BitmapFont::purgeCache() { cache().clear(); }

// A missing page is named but not fatal: its glyphs are laid out and simply not drawn.
bool BitmapFont::loadPages(const std::string& directory, std::string* error) {
  for (std::size_t i = 0; i < pageFiles_.size(); ++i) {
    // A gap in the declared ids; no glyph uses it, as parse() checked.
    if (pageFiles_[i].empty()) continue;
    Texture* page = TextureCache::getInstance().addImage(directory + pageFiles_[i]);
    if (!page) {
      log("bitmap font page missing: %s%s", directory.c_str(), pageFiles_[i].c_str());
      if (error) *error = "page missing: " + pageFiles_[i];
    } else {
      page->setAliasTexParameters();
    }
    pages_[i] = page;
  }
  return true;
}

Texture* BitmapFont::getPage(int page) const {
  if (page < 0 || std::size_t(page) >= pages_.size()) return nullptr;
  return pages_[std::size_t(page)].get();
}

const BitmapFont::Glyph* BitmapFont::getGlyph(std::uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  // Points into the font's own table and must not outlive the font.
  return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::getKerning(std::uint32_t first, std::uint32_t second) const {
  auto it = kernings_.find((std::uint64_t(first) << 32) | second);
  return it == kernings_.end() ? 0 : it->second;
}

}  // namespace engine
