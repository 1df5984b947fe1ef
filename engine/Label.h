// A text node, from a bitmap font (.fnt) or from a system TrueType font.
//
// Layout: the text is broken at '\n' and, when a line width is set (the maximum line width or
// the width of the dimensions), wrapped at spaces (a word longer than the line is broken
// between characters). Lines are aligned horizontally within the box width (the widest line
// when no width is set) and the block vertically within the dimensions' height when one is set.
// The content size is the box: dimensions where given, otherwise the text's extent.
//
// System fonts: the name is looked up as a content file, then as a file path, then among the
// system's TrueType fonts; otherwise the default font is used (DejaVu Sans). Metrics come from
// the font file itself, so headless runs measure text exactly as the window does.
#pragma once

#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/Node.h"
#include "engine/Ptr.h"
#include "engine/TextAlignment.h"

namespace engine {

class Label : public Node {
 public:
  // One placed character of the laid-out text, in the label's space (origin bottom-left).
  struct GlyphQuad {
    std::uint32_t codepoint;
    Rect source;       // bitmap fonts: rectangle in the page (origin top-left)
    int page;          // bitmap fonts: page index
    Rect destination;  // where it is drawn
  };

  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment alignment = TextHAlignment::LEFT, float maxLineWidth = 0,
                                 Vec2 imageOffset = Vec2());
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     Size dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* create();

  // The default TrueType font used when a system font is not found.
  static std::string defaultFontPath();

  void setString(const std::string& text) {
    // Counters are set every frame, mostly to the text they show: that needs no new layout.
    if (text != text_ || getContentSize() != laidOutSize_ || lines_.empty()) layOutString(text);
  }
  const std::string& getString() const { return text_; }
  bool isBitmapFont() const { return bitmapFont_.get() != nullptr; }
  BitmapFont* getBitmapFont() const { return bitmapFont_.get(); }
  const std::string& getSystemFontName() const { return systemFontName_; }
  // The TrueType file a system-font label uses.
  const std::string& getSystemFontPath() const { return systemFontPath_; }
  float getSystemFontSize() const { return fontSize_; }
  void setSystemFontSize(float size);

  void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h);
  void setVerticalAlignment(TextVAlignment v);
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }

  // The text's colour (multiplied with the node colour). Bitmap glyphs are tinted by it.
  void setTextColor(Color4B color) { textColor_ = color; }
  Color4B getTextColor() const { return textColor_; }
  void enableShadow(Color4B color = Color4B(0, 0, 0, 128), Size offset = Size(2, -2), int blur = 0);
  void disableShadow() { shadow_ = false; }
  bool isShadowEnabled() const { return shadow_; }
  Color4B getShadowColor() const { return shadowColor_; }
  Size getShadowOffset() const { return shadowOffset_; }

  // The text broken into lines as laid out.
  const std::vector<std::string>& getLines() const;
  const std::vector<GlyphQuad>& getGlyphQuads() const;
  // Height of one line in pixels.
  float getLineHeight() const;

  void setContentSize(Size size) override;
  void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity, Color3B color) override;

  // Width of `text` (one line) in this label's font.
  float measureWidth(const std::string& text) const;

 protected:
  Label() = default;

 private:
  void layOutString(const std::string& text);
  void updateLayout();
  // The layout of a short one-line ASCII text in a bitmap font with no wrap width; false (and
  // nothing done) for any other text.
  bool layOutPlainLine(float lineHeight);
  float blockTop(float boxHeight, float blockHeight) const;
  float lineX(float boxWidth, float width) const;
  void addQuad(std::uint32_t codepoint, const BitmapFont::Glyph& glyph, float pen, float lineTop);
  float widthOf(const std::vector<std::uint32_t>& codepoints) const;
  std::vector<std::vector<std::uint32_t>> wrapParagraph(const std::vector<std::uint32_t>& paragraph,
                                                        float width) const;
  float advanceOf(std::uint32_t codepoint, std::uint32_t previous) const;

  std::string text_;
  Ptr<BitmapFont> bitmapFont_;
  Vec2 imageOffset_;
  std::string systemFontName_;
  std::string systemFontPath_;
  float fontSize_ = 12;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  float maxLineWidth_ = 0;
  Size dimensions_;
  Color4B textColor_;
  bool shadow_ = false;
  Color4B shadowColor_{0, 0, 0, 128};
  Size shadowOffset_{2, -2};
  std::vector<std::string> lines_;
  std::vector<Rect> lineRects_;  // where each line sits in the label's space
  std::vector<GlyphQuad> quads_;
  Size laidOutSize_;  // the content size the last layout gave
};

}  // namespace engine
