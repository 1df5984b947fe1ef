// The level-file reader: the attribute-style shape, defaults for missing members, and rejection of
// everything else as a whole.
#include <gtest/gtest.h>

#include "game/level/LevelFile.h"

namespace {

// Every number in the file is a quoted string, and the keys of an entry carry a leading dash. An
// unknown member such as "background" does not make the parse fail.
TEST(LevelFileTest, ReadsStopsSpawnPointsAndFirstBoss) {
  auto file = LevelFile::parse(R"({"level": {
      "stops": ["480", "1200.5", "-3"],
      "spawn_points": [{"-x": "700", "-y": "230", "-type": "3"}, {"-x": "1500.25", "-y": "210", "-type": "26"}],
      "bosses": [{"-x": "620", "-y": "190", "-type": "3"}, {"-x": "1", "-y": "1", "-type": "5"}],
      "background": "ignored"}})");
  ASSERT_TRUE(file);
  // Stops keep their file order and their sign: the reader neither sorts them nor drops the -3.
  EXPECT_EQ(file->getStops(), (std::vector<float>{480.f, 1200.5f, -3.f}));
  ASSERT_EQ(file->getSpawnPoints().size(), 2u);
  EXPECT_EQ(file->getSpawnPoints()[1].type, 26);
  EXPECT_FLOAT_EQ(file->getSpawnPoints()[1].x, 1500.25f);
  EXPECT_FLOAT_EQ(file->getSpawnPoints()[1].y, 210.f);
  // Of two bosses only the first is kept, so type 3 is expected and not 5. The assertion guards
  // the dereferences below.
  ASSERT_TRUE(file->getBoss());
  EXPECT_EQ(file->getBoss()->type, 3);
  EXPECT_FLOAT_EQ(file->getBoss()->x, 620.f);
}

TEST(LevelFileTest, MissingPartsReadAsEmptyOrZero) {
  auto bare = LevelFile::parse(R"({"level": {}})");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->getStops().empty());
  EXPECT_TRUE(bare->getSpawnPoints().empty());
  EXPECT_FALSE(bare->getBoss());

  // An empty entry still counts as a spawn point, with zeros throughout, while an empty "bosses"
  // list gives no boss, just like a missing one.
  auto partial = LevelFile::parse(R"({"level": {"spawn_points": [{"-type": "4"}, {}], "bosses": []}})");
  ASSERT_TRUE(partial);
  ASSERT_EQ(partial->getSpawnPoints().size(), 2u);
  EXPECT_EQ(partial->getSpawnPoints()[0].type, 4);
  EXPECT_EQ(partial->getSpawnPoints()[0].x, 0.f);
  EXPECT_EQ(partial->getSpawnPoints()[1].type, 0);
  EXPECT_FALSE(partial->getBoss());
}

TEST(LevelFileTest, NumbersReadLikeTheCLibrary) {
  // Reading stops at the first character that does not fit: "12abc" gives 12, "x" and "" give 0.
  // Leading blanks and exponents are accepted, so " 7.5e1" is 75; a type is read as an integer, so
  // "9.9" gives 9.
  auto file = LevelFile::parse(
      R"({"level": {"stops": ["12abc", "x", ""], "spawn_points": [{"-x": " 7.5e1", "-type": "9.9"}, {"-type": "99999999999"}]}})");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->getStops(), (std::vector<float>{12.f, 0.f, 0.f}));
  EXPECT_FLOAT_EQ(file->getSpawnPoints()[0].x, 75.f);
  EXPECT_EQ(file->getSpawnPoints()[0].type, 9);
  EXPECT_EQ(file->getSpawnPoints()[1].type, 2147483647);  // clamped, never undefined
}

// What matters is the JSON type, not the text: the string "x" reads as 0 above, but an unquoted
// 480 or a null fails the whole parse.
TEST(LevelFileTest, RejectsEverythingOfAnotherShape) {
  const char* cases[] = {
      "",
      "not json",
      R"({"level": {"stops": ["480"])",  // truncated
      "[]",
      R"({"map": {}})",
      R"({"level": []})",
      R"({"level": "x"})",
      R"({"level": {"stops": [480]}})",
      R"({"level": {"stops": "480"}})",
      R"({"level": {"spawn_points": {"-x": "1", "-y": "2", "-type": "3"}}})",
      R"({"level": {"spawn_points": ["3"]}})",
      R"({"level": {"spawn_points": [{"-x": 1}]}})",
      R"({"level": {"spawn_points": [{"-type": null}]}})",
      R"({"level": {"bosses": [{"-type": 3}]}})",
      R"({"level": {"bosses": ["boss"]}})",
      R"({"level": {"bosses": {"-type": "3"}}})",
      // a valid part before the bad one must not leak through
      R"({"level": {"stops": ["480", "960"], "spawn_points": [{"-x": "1"}, 5]}})",
  };
  // The expectation does not end the loop, so the text is printed to tell which case failed.
  for (const char* text : cases) EXPECT_FALSE(LevelFile::parse(text)) << text;
}

}  // namespace
