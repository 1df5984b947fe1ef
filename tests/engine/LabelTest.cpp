/*
 * Checks label layout glyph by glyph with a small bitmap font, then the fallback for system fonts
 * and the errors for malformed font files. A label lays out its text again after its string, width
 * or alignment changes, and the tests read back lines, content size and glyph quads. One test
 * compares two labels that take different layout paths, so each serves as the check on the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTestFixture.h"
#include "engine/BitmapFont.h"
#include "engine/Label.h"

using namespace engine;

using LabelTest = EngineTest;

TEST_F(LabelTest, BitmapFontLabelPlacesGlyphsWithKerningAndWraps) {
  Label* label = Label::createWithBMFont("font.fnt", "AB");
  ASSERT_TRUE(label->isBitmapFont());
  ASSERT_NE(label->getBitmapFont()->getPage(0), nullptr);
  EXPECT_EQ(label->getContentSize(), Size(10, 10));  // 5 - 1 (kerning) + 6
  const auto& quads = label->getGlyphQuads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].destination, Rect(0, 1, 4, 8));  // top at 10 - yoffset 1
  EXPECT_EQ(quads[1].destination, Rect(5, 0, 4, 8));  // pen 4 + xoffset 1
  EXPECT_EQ(quads[1].source, Rect(5, 0, 4, 8));

  label->setString("AB AB A\nB");
  label->setMaxLineWidth(18);  // "AB AB" is 23 wide, "AB A" exactly 18
  // "AB" is 10 wide and a space 3, so "AB AB" is 10 + 3 + 10 = 23 and wraps, while "AB A" is 10 +
  // 3 + 5 = 18 and just fits. The newline forces the third line, and three lines of 10 make the
  // height 30.
  EXPECT_EQ(label->getLines(), (std::vector<std::string>{"AB", "AB A", "B"}));
  EXPECT_EQ(label->getContentSize(), Size(18, 30));

  label->setAlignment(TextHAlignment::RIGHT);
  label->setString("A");
  // The line width of 18 is still in force, so right alignment has room to shift the single glyph.
  EXPECT_EQ(label->getGlyphQuads()[0].destination.origin.x, 13);  // 18 - advance 5
}

// A short one-line text has a layout of its own; it must place every glyph as a wrapping box
// (the general layout) does when the line fits.
TEST_F(LabelTest, OneLineTextIsPlacedAsInAWideWrappingBox) {
  struct Case {
    const char* text;
    float height;  // dimensions' height, 0 for none
    TextVAlignment vAlign;
  };
  const Case cases[] = {
      {"AB", 0, TextVAlignment::TOP},         {"BAAB", 0, TextVAlignment::TOP},
      {"A B?A", 0, TextVAlignment::TOP},      {"AB", 40, TextVAlignment::CENTER},
      {"BA", 40, TextVAlignment::BOTTOM},     {"A\tB", 40, TextVAlignment::TOP},
  };
  for (const Case& c : cases) {
    // Both labels get the same text, spacing and alignment; only the width differs. Zero means no
    // box, and 1000 is wide enough that none of these texts wraps.
    Label* line = Label::createWithBMFont("font.fnt", c.text, TextHAlignment::LEFT, 0, Vec2(1, 2));
    Label* boxed = Label::createWithBMFont("font.fnt", c.text, TextHAlignment::LEFT, 0, Vec2(1, 2));
    line->setDimensions(0, c.height);
    line->setVerticalAlignment(c.vAlign);
    boxed->setDimensions(1000, c.height);
    boxed->setVerticalAlignment(c.vAlign);
    EXPECT_EQ(line->getLines(), boxed->getLines()) << c.text;
    // The widths differ by design: the unboxed label is as wide as its measured text, the other
    // keeps its 1000. Only the heights have to agree.
    EXPECT_EQ(line->getContentSize(), Size(line->measureWidth(c.text), boxed->getContentSize().height)) << c.text;
    const auto& a = line->getGlyphQuads();
    const auto& b = boxed->getGlyphQuads();
    ASSERT_EQ(a.size(), b.size()) << c.text;
    // Left alignment starts both texts at the same x, so destinations can be compared directly,
    // index by index.
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].codepoint, b[i].codepoint) << c.text;
      EXPECT_EQ(a[i].destination, b[i].destination) << c.text << " glyph " << i;
      EXPECT_EQ(a[i].source, b[i].source) << c.text;
    }
  }
}

TEST_F(LabelTest, SystemFontFallsBackToTheDefaultFont) {
  Label* label = Label::createWithSystemFont("Hello", "No Such Font", 20);
  // An unknown font name does not fail; the label takes the default font's path and still measures
  // its text.
  EXPECT_EQ(label->getSystemFontPath(), Label::defaultFontPath());
  EXPECT_GT(label->getContentSize().width, 20);
  EXPECT_GT(label->getLineHeight(), 20);
  Label* boxed = Label::createWithSystemFont("Hello", "DejaVuSans", 20, Size(200, 100), TextHAlignment::CENTER,
                                             TextVAlignment::CENTER);
  // Given dimensions fix the content size, whatever room the text itself needs.
  EXPECT_EQ(boxed->getContentSize(), Size(200, 100));
}

TEST(BitmapFontTest, MalformedFontFilesAreNamedErrors) {
  // Among the cases are a line height of zero or one too large for an integer, a page id out of
  // range, a negative x, a glyph on a page that does not exist, an unclosed quote and a glyph
  // without an id.
  const char* cases[] = {
      "",
      "info face=\"x\" size=8\n",
      "common lineHeight=abc\n",
      "common lineHeight=0\n",
      "common lineHeight=10 pages=1\npage id=3 file=\"a.png\"\n",
      "common lineHeight=10 pages=1\npage id=0 file=\"a.png\"\nchar id=65 x=-1\n",
      "common lineHeight=10 pages=1\npage id=0 file=\"a.png\"\nchar id=65 page=1\n",
      "common lineHeight=10\npage id=0 file=\"unterminated\n",
      "common lineHeight=10\nchar x=1\n",
      "common lineHeight=99999999999\n",
  };
  for (const char* text : cases) {
    std::string error;
    // Failure is a null font together with a message, so callers can tell what was wrong.
    EXPECT_EQ(BitmapFont::parse(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
