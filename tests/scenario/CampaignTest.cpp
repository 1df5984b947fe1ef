// The game played by the bot from the first level on, the way a player starts it: the title,
// level 1 chosen on the level-selection screen, then level after level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "../runner/RunProgram.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json playFrom(int level, const std::string& more, program::Result& result) {
  const fs::path data =
      fs::temp_directory_path() / ("brawlvex-campaign-" + std::to_string(::getpid()) + "-" + std::to_string(level));
  fs::remove_all(data);
  result = program::run("--headless --autoplay --level " + std::to_string(level) + " " + more + " --data-dir " +
                        data.string() + " --content " + BRAWLVEX_CONTENT_DIR);
  fs::remove_all(data);
  const std::vector<std::string> out = program::lines(result.output);
  if (out.empty()) return nlohmann::json();
  const nlohmann::json summary = nlohmann::json::parse(out.back(), nullptr, false);
  if (summary.is_object())
    std::cout << "from level " << level << ": levels won " << summary["levelsWon"] << ", deaths " << summary["deaths"] << ", frames "
              << summary["frames"] << "\n";
  return summary;
}

nlohmann::json playFromLevelOne(const std::string& more, program::Result& result) { return playFrom(1, more, result); }

// The first two chapters with their bosses, and on into the third.
TEST(Campaign, TheBotClearsTheFirstTwoChaptersAndGoesOn) {
  program::Result result;
  const nlohmann::json summary = playFromLevelOne("--frames 60000", result);
  ASSERT_TRUE(summary.is_object()) << result.output;
  EXPECT_EQ(result.status, 0);
  EXPECT_GE(summary["levelsWon"].get<int>(), 10);
  EXPECT_GE(summary["level"].get<int>(), 11);
}

// Each later boss, started on its own level: the bot must get past it (the last one ends the game).
TEST(Campaign, TheBotBeatsEveryLaterBoss) {
  for (const int level : {8, 12, 16, 20}) {
    SCOPED_TRACE("level " + std::to_string(level));
    program::Result result;
    const nlohmann::json summary = playFrom(level, "--frames 4000", result);
    ASSERT_TRUE(summary.is_object()) << result.output;
    EXPECT_EQ(result.status, 0);
    // The last level ends the game rather than counting as one more level won.
    if (level == 20) {
      EXPECT_EQ(summary["completed"], true);
    } else {
      EXPECT_GE(summary["levelsWon"].get<int>(), 1);
    }
  }
}

// The whole game to the congratulation message; the sanitizer build plays it too (a few minutes).
TEST(Campaign, TheBotWinsAllTwentyLevels) {
  program::Result result;
  const nlohmann::json summary = playFromLevelOne("--until-completed --frames 1200000", result);
  ASSERT_TRUE(summary.is_object()) << result.output;
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(summary["completed"], true);
  EXPECT_EQ(summary["scene"], "chapter");
  EXPECT_EQ(summary["level"], 20);
  // The last level's win, announced as the game's completion, counts as a level won too.
  EXPECT_EQ(summary["levelsWon"].get<int>(), 20);
}

}  // namespace
