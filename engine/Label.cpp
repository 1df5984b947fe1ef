/*
 * Lays text out into lines, line rectangles and, for bitmap fonts, glyph quads, which drawing then
 * reads without measuring again. Setters that affect the layout store their value and rebuild
 * everything through updateLayout(), which takes a short path for brief ASCII lines and otherwise
 * splits, wraps, measures and aligns. A null bitmapFont_ selects the system font throughout, so
 * the font must be settled before the first layout. Coordinates run upwards from the box's
 * bottom-left corner, so later lines have smaller y.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TrueTypeFont.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Font size for a label whose bitmap font could not be loaded.
constexpr float kFallbackBitmapSize = 24;

std::string lower(std::string text) {
  // The cast is needed because std::tolower is undefined for negative char values, which bytes
  // above 127 can be.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The system's TrueType and OpenType fonts by lower-case file stem, found once.
const std::map<std::string, std::string>& systemFonts() {
  // Built on the first call and kept for the rest of the run, so fonts installed later are not
  // noticed.
  static const std::map<std::string, std::string> fonts = [] {
    std::map<std::string, std::string> found;
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
      std::filesystem::recursive_directory_iterator it(root, ec), end;
      // The error-code forms keep a missing or unreadable directory from throwing; an error ends
      // the scan of that root, and the next one is still tried.
      for (; !ec && it != end; it.increment(ec)) {
        const auto& path = it->path();
        std::string ext = lower(path.extension().string());
        // emplace keeps the first file found when two share a stem.
        if (ext == ".ttf" || ext == ".otf") found.emplace(lower(path.stem().string()), path.string());
      }
    }
    return found;
  }();
  return fonts;
}

// Tries the name as a content file, then with ".ttf" added, then among the system fonts. A
// candidate counts only if it also loads, so a damaged file falls through to the next choice.
std::string resolveSystemFont(const std::string& name) {
  if (name.empty()) return Label::defaultFontPath();
  FileUtils& files = FileUtils::getInstance();
  for (const std::string& candidate : {name, name + ".ttf"}) {
    std::string path = files.fullPathForFilename(candidate);
    if (!path.empty() && TrueTypeFont::load(path)) return path;
  }
  std::string key = lower(name);
  // Lets a family name match a file stem: "DejaVu Sans" becomes "dejavusans", the key of
  // DejaVuSans.ttf.
  key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
  auto it = systemFonts().find(key);
  if (it != systemFonts().end() && TrueTypeFont::load(it->second)) return it->second;
  return Label::defaultFontPath();
}

// Starts with one paragraph, so the result is never empty, and blank lines survive: "a\n\nb" gives
// three paragraphs. Dropping '\r' makes "\r\n" count as one break.
std::vector<std::vector<std::uint32_t>> splitParagraphs(const std::vector<std::uint32_t>& text) {
  std::vector<std::vector<std::uint32_t>> paragraphs(1);
  for (std::uint32_t cp : text) {
    if (cp == '\n')
      paragraphs.emplace_back();
    else if (cp != '\r')
      paragraphs.back().push_back(cp);
  }
  return paragraphs;
}

std::string encode(const std::vector<std::uint32_t>& codepoints) {
  std::string out;
  for (std::uint32_t cp : codepoints) appendUtf8(out, cp);
  return out;
}

}  // namespace

std::string Label::defaultFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

Label* Label::create() {
  auto* label = new Label();
  label->init();
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->systemFontName_ = "";
  // Set for every label, so one whose bitmap font fails to load still has a font to measure and
  // draw with.
  label->systemFontPath_ = defaultFontPath();
  label->autorelease();
  return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment,
                               float maxLineWidth, Vec2 imageOffset) {
  Label* label = create();
  std::string error;
  label->bitmapFont_ = BitmapFont::load(fntFile, &error);
  if (!label->bitmapFont_) {
    // Text stays readable in the default font rather than vanishing.
    log("bitmap font %s: %s", fntFile.c_str(), error.c_str());
    label->fontSize_ = kFallbackBitmapSize;
  }
  label->imageOffset_ = imageOffset;
  label->hAlign_ = alignment;
  label->maxLineWidth_ = maxLineWidth;
  // Comes last because it runs the layout, which reads the font, alignment and width set above.
  label->setString(text);
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
  Label* label = create();
  label->systemFontName_ = font;
  label->systemFontPath_ = resolveSystemFont(font);
  // A size of zero or less becomes 12.
  label->fontSize_ = fontSize > 0 ? fontSize : 12;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlignment;
  label->vAlign_ = vAlignment;
  label->setString(text);
  return label;
}

void Label::layOutString(const std::string& text) {
  text_ = text;
  updateLayout();
}

void Label::setSystemFontSize(float size) {
  // Sizes of zero or less are ignored and the old size stays.
  if (size <= 0) return;
  fontSize_ = size;
  updateLayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlign_ = h;
  vAlign_ = v;
  updateLayout();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
  hAlign_ = h;
  updateLayout();
}

void Label::setVerticalAlignment(TextVAlignment v) {
  vAlign_ = v;
  updateLayout();
}

void Label::setMaxLineWidth(float width) {
  // Zero means no limit, and negative widths are treated the same way.
  maxLineWidth_ = std::max(0.0f, width);
  updateLayout();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
  updateLayout();
}

void Label::enableShadow(Color4B color, Size offset, int) {
  // No new layout is needed: the shadow is read only while drawing and does not enlarge the
  // content size.
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
}

const std::vector<std::string>& Label::getLines() const { return lines_; }
const std::vector<Label::GlyphQuad>& Label::getGlyphQuads() const { return quads_; }

float Label::getLineHeight() const {
  if (bitmapFont_) return float(bitmapFont_->getLineHeight());
  if (TrueTypeFont* font = TrueTypeFont::load(systemFontPath_)) return font->lineHeight(fontSize_);
  // Estimate for when the font file cannot be loaded: size 12 gives 14.4, rounded up to 15.
  return std::ceil(fontSize_ * 1.2f);
}

// Resizes the node without a new layout. The size then differs from laidOutSize_, so the next
// setString() lays out again even for the same text.
void Label::setContentSize(Size size) { Node::setContentSize(size); }

// Distance the pen moves for a character, including kerning with the one before; previous = 0
// means the line starts here. A character missing from a bitmap font adds no advance of its own.
float Label::advanceOf(std::uint32_t codepoint, std::uint32_t previous) const {
  if (bitmapFont_) {
    const BitmapFont::Glyph* glyph = bitmapFont_->getGlyph(codepoint);
    int kerning = previous ? bitmapFont_->getKerning(previous, codepoint) : 0;
    return float((glyph ? glyph->xAdvance : 0) + kerning);
  }
  if (TrueTypeFont* font = TrueTypeFont::load(systemFontPath_))
    return font->advance(codepoint, fontSize_) + (previous ? font->kerning(previous, codepoint, fontSize_) : 0);
  return fontSize_ * 0.6f;
}

float Label::widthOf(const std::vector<std::uint32_t>& codepoints) const {
  float width = 0;
  std::uint32_t previous = 0;
  for (std::uint32_t cp : codepoints) {
    width += advanceOf(cp, previous);
    previous = cp;
  }
  return width;
}

float Label::measureWidth(const std::string& text) const { return widthOf(decodeUtf8(text)); }

// Greedy wrapping at spaces; a word wider than the line is broken between characters.
std::vector<std::vector<std::uint32_t>> Label::wrapParagraph(const std::vector<std::uint32_t>& paragraph,
                                                             float width) const {
  std::vector<std::vector<std::uint32_t>> lines;
  // A paragraph that fits is returned untouched, with its spaces.
  if (width <= 0 || widthOf(paragraph) <= width) return {paragraph};
  std::vector<std::vector<std::uint32_t>> words(1);
  for (std::uint32_t cp : paragraph) {
    // Consecutive spaces give empty words, which put the extra spaces back when the words are
    // joined.
    if (cp == ' ')
      words.emplace_back();
    else
      words.back().push_back(cp);
  }
  std::vector<std::uint32_t> current;
  for (auto& word : words) {
    std::vector<std::uint32_t> candidate = current;
    if (!candidate.empty()) candidate.push_back(' ');
    candidate.insert(candidate.end(), word.begin(), word.end());
    // The whole candidate is measured again, so kerning around the joining space counts.
    if (widthOf(candidate) <= width) {
      current = std::move(candidate);
      continue;
    }
    if (!current.empty()) lines.push_back(std::move(current));
    // A moved-from vector has unspecified contents, so it is cleared before reuse.
    current.clear();
    for (std::uint32_t cp : word) {
      current.push_back(cp);
      // With characters 10 wide and a width of 25, "ab cde" becomes "ab", "cd", "e". The size
      // check leaves a single character wider than the line on a line of its own instead of
      // producing an empty one.
      if (current.size() > 1 && widthOf(current) > width) {
        current.pop_back();
        lines.push_back(std::move(current));
        current = {cp};
      }
    }
  }
  lines.push_back(std::move(current));
  return lines;
}

// Returns the y of the first line's top edge. For a box of 100 and a block of 40 that is 100 at
// the top, 70 centred and 40 at the bottom. Without a set height the box equals the block and the
// alignment has no effect.
float Label::blockTop(float boxHeight, float blockHeight) const {
  float top = boxHeight;
  if (dimensions_.height > 0 && vAlign_ == TextVAlignment::CENTER) top = boxHeight - (boxHeight - blockHeight) / 2;
  if (dimensions_.height > 0 && vAlign_ == TextVAlignment::BOTTOM) top = blockHeight;
  return top;
}

// Left edge of a line: a width of 60 in a box of 100 starts at 20 centred and at 40 on the right.
// A line wider than the box gets a negative x in both cases.
float Label::lineX(float boxWidth, float width) const {
  if (hAlign_ == TextHAlignment::CENTER) return (boxWidth - width) / 2;
  if (hAlign_ == TextHAlignment::RIGHT) return boxWidth - width;
  return 0;
}

void Label::addQuad(std::uint32_t codepoint, const BitmapFont::Glyph& glyph, float pen, float lineTop) {
  // Glyphs without an image, such as a space, need no quad; the callers still advance the pen.
  if (glyph.width <= 0 || glyph.height <= 0) return;
  GlyphQuad quad;
  quad.codepoint = codepoint;
  quad.page = glyph.page;
  quad.source = Rect(float(glyph.x), float(glyph.y), float(glyph.width), float(glyph.height));
  // The glyph's yOffset counts down from the line's top, while the rectangle starts at its bottom
  // edge: top 30, offset 4 and height 20 give y = 6. A positive imageOffset_.y moves the glyph
  // down.
  quad.destination = Rect(pen + float(glyph.xOffset) + imageOffset_.x,
                          lineTop - float(glyph.yOffset) - float(glyph.height) - imageOffset_.y, float(glyph.width),
                          float(glyph.height));
  quads_.push_back(quad);
}

// One unwrapped line of ASCII in a bitmap font, each glyph and kerning looked up once: the HUD's
// counters change many times a minute. The arithmetic is the general layout's, in its order.
bool Label::layOutPlainLine(float lineHeight) {
  constexpr std::size_t kLongest = 32;
  const std::size_t length = text_.size();
  if (!bitmapFont_ || length == 0 || length > kLongest) return false;
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters, and line breaks need splitting; both
  // go to the general layout. Nothing has been changed by then, so returning false is harmless.
  for (char c : text_)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\n' || c == '\r') return false;

  // Sized for the longest accepted text; only the first `length` entries are filled and read.
  const BitmapFont::Glyph* glyphs[kLongest];
  int kernings[kLongest];
  float width = 0;
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint32_t cp = static_cast<unsigned char>(text_[i]);
    glyphs[i] = bitmapFont_->getGlyph(cp);
    kernings[i] = previous ? bitmapFont_->getKerning(previous, cp) : 0;
    width += float((glyphs[i] ? glyphs[i]->xAdvance : 0) + kernings[i]);
    previous = cp;
  }
  const float boxWidth = std::max(0.0f, width);
  const float blockHeight = lineHeight * float(1);
  const float boxHeight = dimensions_.height > 0 ? dimensions_.height : blockHeight;
  const float lineTop = blockTop(boxHeight, blockHeight) - lineHeight * float(0);
  const float x = lineX(boxWidth, width);
  lines_.push_back(text_);
  lineRects_.emplace_back(x, lineTop - lineHeight, width, lineHeight);
  float pen = x;
  previous = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint32_t cp = static_cast<unsigned char>(text_[i]);
    // Kerning is added before the glyph check, so a missing glyph shifts the pen here just as it
    // did in the measured width.
    if (previous) pen += float(kernings[i]);
    previous = cp;
    if (!glyphs[i]) continue;
    addQuad(cp, *glyphs[i], pen, lineTop);
    pen += float(glyphs[i]->xAdvance);
  }
  laidOutSize_ = Size(boxWidth, boxHeight);
  Node::setContentSize(laidOutSize_);
  return true;
}

void Label::updateLayout() {
  // Cleared first because both layout paths append to these lists.
  lines_.clear();
  lineRects_.clear();
  quads_.clear();
  float lineHeight = getLineHeight();
  // A width in the dimensions takes precedence over the maximum line width.
  float wrapWidth = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
  if (wrapWidth <= 0 && layOutPlainLine(lineHeight)) return;
  std::vector<std::vector<std::uint32_t>> lines;
  for (const auto& paragraph : splitParagraphs(decodeUtf8(text_)))
    for (auto& line : wrapParagraph(paragraph, wrapWidth)) lines.push_back(std::move(line));
  // Splitting empty text still yields one empty line; dropping it gives a block height of zero.
  if (text_.empty()) lines.clear();

  std::vector<float> widths;
  float widest = 0;
  for (const auto& line : lines) {
    widths.push_back(widthOf(line));
    widest = std::max(widest, widths.back());
  }
  // With a wrap width the box keeps that full width even if the lines are shorter, so alignment is
  // relative to it.
  float boxWidth = wrapWidth > 0 ? wrapWidth : widest;
  float blockHeight = lineHeight * float(lines.size());
  float boxHeight = dimensions_.height > 0 ? dimensions_.height : blockHeight;
  float top = blockTop(boxHeight, blockHeight);

  for (std::size_t i = 0; i < lines.size(); ++i) {
    float lineTop = top - lineHeight * float(i);
    float x = lineX(boxWidth, widths[i]);
    lines_.push_back(encode(lines[i]));
    lineRects_.emplace_back(x, lineTop - lineHeight, widths[i], lineHeight);
    // Quads are built for bitmap fonts only; system-font lines are handed to the renderer as
    // strings.
    if (!bitmapFont_) continue;
    float pen = x;
    std::uint32_t previous = 0;
    for (std::uint32_t cp : lines[i]) {
      if (previous) pen += float(bitmapFont_->getKerning(previous, cp));
      previous = cp;
      const BitmapFont::Glyph* glyph = bitmapFont_->getGlyph(cp);
      if (!glyph) continue;
      addQuad(cp, *glyph, pen, lineTop);
      pen += float(glyph->xAdvance);
    }
  }
  // Remembered so setString() can tell whether the content size was changed from outside since
  // this layout.
  laidOutSize_ = Size(boxWidth, boxHeight);
  Node::setContentSize(laidOutSize_);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) {
  if (opacity == 0 || lines_.empty()) return;
  // Multiplies channels as fractions of 255, so 255 leaves a value unchanged: alpha 128 at opacity
  // 128 gives 64.
  auto mix = [&](Color4B c) {
    return Color4B(std::uint8_t(unsigned(c.r) * color.r / 255), std::uint8_t(unsigned(c.g) * color.g / 255),
                   std::uint8_t(unsigned(c.b) * color.b / 255), std::uint8_t(unsigned(c.a) * opacity / 255));
  };
  Color4B textColor = mix(textColor_);
  // The shadow keeps its own colour whatever the node's tint; only its alpha follows the opacity.
  Color4B shadowColor = shadowColor_;
  shadowColor.a = std::uint8_t(unsigned(shadowColor_.a) * opacity / 255);
  Vec2 shadowShift(shadowOffset_.width, shadowOffset_.height);
  if (bitmapFont_) {
    auto drawGlyphs = [&](Vec2 shift, Color4B tint) {
      for (const GlyphQuad& glyph : quads_) {
        Texture* page = bitmapFont_->getPage(glyph.page);
        if (!page) continue;
        Rect destination = glyph.destination;
        destination.origin = destination.origin + shift;
        renderer.drawQuad(Renderer::Quad{page, glyph.source, destination, transform, tint, false, false});
      }
    };
    // The shadows are all drawn before the text, so one glyph's shadow cannot cover its neighbour.
    if (shadow_) drawGlyphs(shadowShift, shadowColor);
    drawGlyphs(Vec2(), textColor);
    return;
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // A blank line takes up height in the layout but has nothing to draw.
    if (lines_[i].empty()) continue;
    if (shadow_) {
      Rect shifted = lineRects_[i];
      shifted.origin = shifted.origin + shadowShift;
      renderer.drawText(lines_[i], systemFontPath_, fontSize_, shifted, transform, shadowColor);
    }
    renderer.drawText(lines_[i], systemFontPath_, fontSize_, lineRects_[i], transform, textColor);
  }
}

}  // namespace engine
