// What a run comes to, printed as one JSON line when a headless run ends.
#pragma once

#include <string>

struct RunSummary {
  long frames = 0;
  std::string scene;
  int state = 0;
  int level = 0;
  int score = 0;      // of the level running at the end, else of the last level played
  int levelsWon = 0;  // levels left through the exit or won against their boss
  int deaths = 0;
  bool completed = false;  // the game-completed event was seen

  std::string toJson() const;
};
