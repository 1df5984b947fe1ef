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

nlohmann::json playFromLevelOne(const std::string& more, program::Result& result) {
  const fs::path data = fs::temp_directory_path() / ("brawlvex-campaign-" + std::to_string(::getpid()));
  fs::remove_all(data);
  result = program::run("--headless --autoplay --level 1 " + more + " --data-dir " + data.string() + " --content " +
                        BRAWLVEX_CONTENT_DIR);
  fs::remove_all(data);
  const std::vector<std::string> out = program::lines(result.output);
  if (out.empty()) return nlohmann::json();
  const nlohmann::json summary = nlohmann::json::parse(out.back(), nullptr, false);
  if (summary.is_object())
    std::cout << "campaign: levels won " << summary["levelsWon"] << ", deaths " << summary["deaths"] << ", frames "
              << summary["frames"] << "\n";
  return summary;
}

TEST(Campaign, TheBotClearsTheFirstChapterAndItsBoss) {
  program::Result result;
  const nlohmann::json summary = playFromLevelOne("--frames 60000", result);
  ASSERT_TRUE(summary.is_object()) << result.output;
  EXPECT_EQ(result.status, 0);
  EXPECT_GE(summary["levelsWon"].get<int>(), 4);
  EXPECT_GE(summary["level"].get<int>(), 5);
}

// The whole game to the congratulation message. The bot does not beat every boss yet (it stalls
// in the second chapter), so this stays off until it does; run it with
// --gtest_also_run_disabled_tests.
TEST(Campaign, DISABLED_TheBotWinsAllTwentyLevels) {
  program::Result result;
  const nlohmann::json summary = playFromLevelOne("--until-completed --frames 1200000", result);
  ASSERT_TRUE(summary.is_object()) << result.output;
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(summary["completed"], true);
  EXPECT_EQ(summary["scene"], "chapter");
  EXPECT_GE(summary["levelsWon"].get<int>(), 20);
}

}  // namespace
