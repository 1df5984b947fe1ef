// The whole game, played by the bot from the first level to the congratulation message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "../runner/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// Generous: the bot needs far fewer frames; the cap only stops a bot that is stuck.
constexpr long kFrameCap = 1200000;

TEST(Campaign, TheBotWinsAllTwentyLevels) {
  const fs::path data = fs::temp_directory_path() / ("brawlvex-campaign-" + std::to_string(::getpid()));
  fs::remove_all(data);
  const program::Result result =
      program::run("--headless --autoplay --level 1 --until-completed --frames " + std::to_string(kFrameCap) +
                   " --data-dir " + data.string() + " --content " + BRAWLVEX_CONTENT_DIR);
  fs::remove_all(data);
  const std::vector<std::string> out = program::lines(result.output);
  ASSERT_FALSE(out.empty()) << "no output, status " << result.status;
  const nlohmann::json summary = nlohmann::json::parse(out.back(), nullptr, false);
  ASSERT_TRUE(summary.is_object()) << result.output;
  std::cout << "campaign: levels won " << summary["levelsWon"] << ", deaths " << summary["deaths"] << ", frames "
            << summary["frames"] << "\n";
  EXPECT_EQ(result.status, 0) << out.back();
  EXPECT_EQ(summary["completed"], true);
  EXPECT_EQ(summary["scene"], "chapter");
  EXPECT_GE(summary["levelsWon"].get<int>(), 20);
}

}  // namespace
