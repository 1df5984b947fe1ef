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
  EXPECT_EQ(label->getLines(), (std::vector<std::string>{"AB", "AB A", "B"}));
  EXPECT_EQ(label->getContentSize(), Size(18, 30));

  label->setAlignment(TextHAlignment::RIGHT);
  label->setString("A");
  EXPECT_EQ(label->getGlyphQuads()[0].destination.origin.x, 13);  // 18 - advance 5
}

TEST_F(LabelTest, SystemFontFallsBackToTheDefaultFont) {
  Label* label = Label::createWithSystemFont("Hello", "No Such Font", 20);
  EXPECT_EQ(label->getSystemFontPath(), Label::defaultFontPath());
  EXPECT_GT(label->getContentSize().width, 20);
  EXPECT_GT(label->getLineHeight(), 20);
  Label* boxed = Label::createWithSystemFont("Hello", "DejaVuSans", 20, Size(200, 100), TextHAlignment::CENTER,
                                             TextVAlignment::CENTER);
  EXPECT_EQ(boxed->getContentSize(), Size(200, 100));
}

TEST(BitmapFontTest, MalformedFontFilesAreNamedErrors) {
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
    EXPECT_EQ(BitmapFont::parse(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
