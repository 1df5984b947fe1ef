// Input files: the three kinds of line, frame order, faults named by line, and the recorder's
// format reading back as what it wrote.
#include <gtest/gtest.h>

#include "game/runner/InputScript.h"

namespace {

TEST(InputScript, ReadsTouchesKeysAndEventsInFrameOrder) {
  InputScript script;
  std::string error;
  // Frame 5 is written ahead of frame 3 to prove the sorting, and the blank line has to be skipped
  // without becoming an input or a fault.
  ASSERT_TRUE(script.parse(R"({"frame":5,"event":4,"float":1.5,"int":2}

{"frame":3,"touch":"began","id":1,"x":10.5,"y":20}
{"frame":3,"key":"back"}
{"frame":9,"touch":"ended","id":1,"x":11,"y":21})",
                           error))
      << error;
  ASSERT_EQ(script.size(), 4u);
  // Nothing is due before frame 3. Asking early must not use up later inputs.
  EXPECT_TRUE(script.takeDue(2).empty());
  const std::vector<ScriptedInput> atThree = script.takeDue(3);
  ASSERT_EQ(atThree.size(), 2u);
  EXPECT_EQ(atThree[0].kind, ScriptedInput::Kind::Touch);  // file order kept within a frame
  EXPECT_EQ(atThree[0].phase, ScriptedInput::Phase::Began);
  EXPECT_EQ(atThree[0].id, 1);
  EXPECT_FLOAT_EQ(atThree[0].x, 10.5f);
  EXPECT_EQ(atThree[1].kind, ScriptedInput::Kind::Key);
  // A frame that was skipped over still delivers its inputs, once.
  const std::vector<ScriptedInput> later = script.takeDue(6);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].code, 4);
  EXPECT_FLOAT_EQ(later[0].argumentFloat, 1.5f);
  EXPECT_EQ(later[0].argumentInt, 2);
  // Inputs are handed out once, so asking for the same frame again gives nothing, while the one at
  // frame 9 still waits.
  EXPECT_TRUE(script.takeDue(6).empty());
  EXPECT_EQ(script.takeDue(100).size(), 1u);
}

TEST(InputScript, EventArgumentsDefaultLikeAFreshDataEvent) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.parse(R"({"frame":1,"event":8})", error));
  // Using at makes an empty result throw here; plain indexing would be undefined behaviour.
  const ScriptedInput input = script.takeDue(1).at(0);
  EXPECT_FLOAT_EQ(input.argumentFloat, -1.0f);
  EXPECT_EQ(input.argumentInt, -1);
}

// Each fault is a piece of text the message must contain: the line number for broken JSON,
// otherwise the field or rule that was broken.
TEST(InputScript, FaultsNameTheLineAndKeepNothing) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"{\"frame\":1,\"key\":\"back\"}\nnot json", "line 2"},
      {R"({"key":"back"})", "frame"},
      {R"({"frame":-1,"key":"back"})", "frame"},
      {R"({"frame":1.5,"key":"back"})", "frame"},
      {R"({"frame":1,"key":"home"})", "back"},
      {R"({"frame":1,"touch":"tapped","x":1,"y":2})", "touch"},
      {R"({"frame":1,"touch":"began","x":1})", "\"y\""},
      {R"({"frame":1,"event":"punch"})", "event"},
      {R"({"frame":1,"event":8,"key":"back"})", "exactly one"},
      {R"([1,2])", "object"},
  };
  for (const auto& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " -> " << error;
    EXPECT_TRUE(script.empty());
  }
}

TEST(InputScript, FormattedLinesReadBack) {
  ScriptedInput touch;
  touch.frame = 12;
  touch.kind = ScriptedInput::Kind::Touch;
  touch.phase = ScriptedInput::Phase::Moved;
  touch.id = 3;
  // 100.25 and, further down, -2.5 have exact binary forms, so writing and reading them loses
  // nothing.
  touch.x = 100.25f;
  touch.y = 40;
  ScriptedInput key;
  key.frame = 13;
  key.kind = ScriptedInput::Kind::Key;
  key.key = "back";
  // The kind is not set, so this input relies on a new ScriptedInput being an event. The integer
  // argument also keeps its default.
  ScriptedInput event;
  event.frame = 14;
  event.code = 4;
  event.argumentFloat = -2.5f;
  const std::string text = InputScript::format(touch) + "\n" + InputScript::format(key) + "\n" +
                           InputScript::format(event) + "\n";
  // Whole numbers are written with a decimal point, 40 as 40.0, while frame and id stay integers.
  // Files compared byte for byte depend on this exact form.
  EXPECT_EQ(InputScript::format(touch), R"({"frame":12,"touch":"moved","id":3,"x":100.25,"y":40.0})");
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.parse(text, error)) << error;
  // Frame 100 lies past 12, 13 and 14, so one call returns the three inputs in order.
  const std::vector<ScriptedInput> all = script.takeDue(100);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].phase, ScriptedInput::Phase::Moved);
  EXPECT_FLOAT_EQ(all[0].x, 100.25f);
  EXPECT_EQ(all[1].kind, ScriptedInput::Kind::Key);
  EXPECT_EQ(all[2].code, 4);
  EXPECT_FLOAT_EQ(all[2].argumentFloat, -2.5f);
}

}  // namespace
