// The save text, the catalogue text, scrambling and splitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ptr.h"
#include "engine/ReleasePool.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"

namespace {

using Pieces = std::vector<std::string>;

// An empty piece counts when a separator ends it, but nothing after the last separator is added:
// "a$$b" keeps its empty middle, "$" gives one empty piece, "a$" only "a", and an empty text no
// piece at all.
TEST(Split, PiecesBetweenSeparators) {
  const struct {
    std::string text;
    Pieces pieces;
  } cases[] = {
      {"7$1$0$0$6", {"7", "1", "0", "0", "6"}},
      {"a$$b", {"a", "", "b"}},
      {"a$", {"a"}},
      {"", {}},
      {"$", {""}},
      {"ab", {"ab"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::split(c.text, '$'), c.pieces) << c.text;
}

TEST(Scramble, RoundTripKeepsEveryByteAndTheLength) {
  std::string text;
  // The counter is an int because a char could never reach 256 and the loop would not end; byte 0
  // is appended like the others, so the text also proves that a zero byte does not cut it short.
  for (int i = 0; i < 256; ++i) text += static_cast<char>(i);
  const std::string scrambled = Utils::encrypt(text);
  EXPECT_EQ(scrambled.size(), text.size());
  EXPECT_NE(scrambled, text);
  EXPECT_EQ(Utils::decrypt(scrambled), text);
}

TEST(Scramble, UsesBothKeyCharacters) {
  // "K" ^ "7" = 0x7C: every byte moves by the combined key.
  EXPECT_EQ(Utils::encrypt(std::string(1, '\0')), std::string(1, static_cast<char>('K' ^ '7')));
}

TEST(RandomNumber, StaysInTheUnitInterval) {
  for (int i = 0; i < 1000; ++i) {
    const float r = Utils::random();
    ASSERT_GE(r, 0.0f);
    ASSERT_LE(r, 1.0f);
  }
}

class SavedDataTest : public ::testing::Test {
 protected:
  // TearDown runs before the fixture's members are destroyed, so the handle still holds its own
  // reference while the pool lets go of what create() left there.
  void TearDown() override { engine::ReleasePool::current().drain(); }
  engine::Ptr<SavedData> data{SavedData::create()};
};

TEST_F(SavedDataTest, WritesFiveNumbersJoinedByDollars) {
  data->setLevel(7);
  data->setMusicOn(true);
  data->setSfxOn(false);
  data->setSharedSocial(false);
  data->setLastLevelPlayed(6);
  EXPECT_EQ(data->toText(), "7$1$0$0$6");
  EXPECT_EQ(SavedData::create()->toText(), "-1$1$1$0$-1");
}

// The 2 in the music place reads as off, not as on: an option is compared with 1, not with 0.
TEST_F(SavedDataTest, ReadsOptionsAsOnOnlyForOne) {
  data->readText("12$2$1$1$9");
  EXPECT_EQ(data->getLevel(), 12);
  EXPECT_FALSE(data->isMusicOn());
  EXPECT_TRUE(data->isSfxOn());
  EXPECT_TRUE(data->isSharedSocial());
  EXPECT_EQ(data->getLastLevelPlayed(), 9);
}

TEST_F(SavedDataTest, ShortTextKeepsDefaultsForMissingPieces) {
  data->readText("5$0");
  EXPECT_EQ(data->getLevel(), 5);
  EXPECT_FALSE(data->isMusicOn());
  EXPECT_TRUE(data->isSfxOn());
  EXPECT_FALSE(data->isSharedSocial());
  EXPECT_EQ(data->getLastLevelPlayed(), -1);
}

TEST_F(SavedDataTest, ExtraPiecesAndGarbageAreHarmless) {
  data->readText("3$1$1$0$2$99$junk");
  EXPECT_EQ(data->toText(), "3$1$1$0$2");
  // An empty piece is not a missing one: the fourth piece is read as 0 and overwrites the option,
  // where a text that ends early would leave it alone.
  data->readText("xyz$q$1$$4z");  // leading digits only; no digits gives 0
  EXPECT_EQ(data->toText(), "0$0$1$0$4");
}

class MapDataTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::ReleasePool::current().drain(); }
  engine::Ptr<MapData> maps{MapData::create()};
};

// Levels count from 1, four to a chapter: level 8 is (8 - 1) / 4 + 1 = chapter 2, place (8 - 1) %
// 4 + 1 = 4, and level 9 opens chapter 3.
TEST_F(MapDataTest, ChapterAndPlaceOfALevel) {
  const struct {
    int n, chapter, place;
  } cases[] = {{1, 1, 1}, {4, 1, 4}, {5, 2, 1}, {8, 2, 4}, {9, 3, 1}, {20, 5, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(maps->getChapter(c.n), c.chapter) << c.n;
    EXPECT_EQ(maps->getChapterLevel(c.n), c.place) << c.n;
  }
}

// Every array element takes a level number, even the bare 3 that is no object; skipping it would
// give all later entries the wrong number.
TEST_F(MapDataTest, ReadsEntriesInOrderWithDefaults) {
  maps->readJson(R"({"maps":[{"name":"Dock","requireSocial":1},{"name":"Mall"},
                            {"requireSocial":2},{"name":7,"requireSocial":"1"},3],"other":true})");
  ASSERT_EQ(maps->getLevelSize(), 5);
  EXPECT_EQ(maps->getLevelName(1), "Dock");
  EXPECT_TRUE(maps->getLevelRequireSocial(1));
  EXPECT_EQ(maps->getLevelName(2), "Mall");
  EXPECT_FALSE(maps->getLevelRequireSocial(2));  // missing: no share needed
  EXPECT_FALSE(maps->getLevelRequireSocial(3));  // only 1 means a share
  EXPECT_EQ(maps->getLevelName(4), "");          // wrong types read as missing
  EXPECT_FALSE(maps->getLevelRequireSocial(4));
  EXPECT_EQ(maps->getLevelName(5), "");
}

TEST_F(MapDataTest, UnreadableTextLeavesTheCatalogueEmpty) {
  for (const char* text : {"", "{", "[]", "{\"maps\":{}}", "{\"maps\":[{\"name\":\"x\"}", "\x01\x02garbage"}) {
    // Each text gets its own catalogue. The unclosed array holds one whole entry, which must not
    // be kept when the rest fails to parse.
    engine::Ptr<MapData> fresh(MapData::create());
    fresh->readJson(text);
    EXPECT_EQ(fresh->getLevelSize(), 0) << text;
  }
}

// With one entry, 1 is the only valid number, so 2 tests the place just past the end.
TEST_F(MapDataTest, LookupsOutsideTheCatalogueAreEmpty) {
  maps->addLevel("Dock", true);
  for (int n : {-3, 0, 2, 100}) {
    EXPECT_EQ(maps->getLevelName(n), "") << n;
    EXPECT_FALSE(maps->getLevelRequireSocial(n)) << n;
  }
}

}  // namespace
