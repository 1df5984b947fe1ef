/*
 * Parses property list text into a tree of values and checks the type and content of each kind,
 * then that malformed text is refused with a message. Parsing fills a value passed in by the
 * caller and returns whether it succeeded. It needs no director or scene, so these are plain tests
 * without the engine fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PropertyList.h"
#include "engine/Value.h"

using namespace engine;

TEST(PropertyListTest, ReadsEveryValueKind) {
  const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>name</key><string>a &amp; b &lt;c&gt;</string>
  <key>count</key><integer>-42</integer>
  <key>delay</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>empty</key><string/>
  <key>list</key>
  <array>
    <integer>1</integer>
    <dict><key>x</key><real>1.5</real></dict>
    <array/>
  </array>
</dict>
</plist>)";
  Value root;
  std::string error;
  ASSERT_TRUE(PropertyList::parse(text, root, &error)) << error;
  ASSERT_TRUE(root.isDictionary());
  // Entities are decoded, so &amp;amp; and &amp;lt; come back as the characters they stand for.
  EXPECT_EQ(root["name"].asString(), "a & b <c>");
  // The type is checked beside the value because integers, reals and booleans stay distinct after
  // parsing.
  EXPECT_EQ(root["count"].getType(), Value::Type::Integer);
  EXPECT_EQ(root["count"].asInt(), -42);
  EXPECT_EQ(root["delay"].getType(), Value::Type::Real);
  EXPECT_FLOAT_EQ(root["delay"].asFloat(), 0.25f);
  EXPECT_TRUE(root["on"].asBool());
  EXPECT_EQ(root["off"].getType(), Value::Type::Boolean);
  EXPECT_FALSE(root["off"].asBool());
  EXPECT_EQ(root["empty"].asString(), "");
  const ValueVector& list = root["list"].asValueVector();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].asInt(), 1);
  EXPECT_FLOAT_EQ(list[1]["x"].asFloat(), 1.5f);
  EXPECT_TRUE(list[2].isArray());
  // Looking up an absent key gives a null value, not a failure.
  EXPECT_TRUE(root["missing"].isNull());
}

TEST(PropertyListTest, MalformedInputIsAnErrorNotACrash) {
  // Covers a key without a value, a value without a key, a wrong closing tag, numbers with stray
  // characters, text that ends too early, an unknown element and an unknown entity. "12x" has to
  // fail as a whole and not be read as 12.
  const char* cases[] = {
      "",
      "not xml at all",
      "<plist version=\"1.0\"><dict><key>a</key></dict></plist>",
      "<plist version=\"1.0\"><dict><key>a</key><string>x</dict></plist>",
      "<plist version=\"1.0\"><dict><string>no key</string></dict></plist>",
      "<plist version=\"1.0\"><integer>12x</integer></plist>",
      "<plist version=\"1.0\"><real>abc</real></plist>",
      "<plist version=\"1.0\"><array><integer>1</integer>",
      "<plist version=\"1.0\"><unknown/></plist>",
      "<plist version=\"1.0\"><string>&bogus;</string></plist>",
  };
  for (const char* text : cases) {
    Value root;
    std::string error;
    EXPECT_FALSE(PropertyList::parse(text, root, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
