// Saving survives being killed: a child process saves again and again and is killed with SIGKILL
// at a random moment; afterwards "user.dat" must decode to a whole save, the one before the kill or
// the one being written, never a torn or empty file. Each round starts on the previous round's
// leftovers (a stale "user.dat.tmp" included), as a restarted game would.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Ptr.h"
#include "game/model/GameModel.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"

namespace fs = std::filesystem;

namespace {

// Save number k: level and last level both k, the flags varying with it, so every piece of the
// text tells whether it belongs to the same save. The text grows a digit as k does.
std::string saveTextFor(int k) {
  engine::Ptr<SavedData> data(new SavedData());
  data->release();
  data->setLevel(k);
  data->setLastLevelPlayed(k);
  data->setMusicOn(k % 2 == 0);
  data->setSfxOn(k % 3 == 0);
  data->setSharedSocial(k % 5 == 0);
  return data->toText();
}

// Announces k on `announce` before writing it, so the parent knows which save may be in flight.
[[noreturn]] void saveForever(int firstK, int announce) {
  for (int k = firstK;; ++k) {
    if (::write(announce, &k, sizeof k) != static_cast<ssize_t>(sizeof k)) ::_exit(3);
    Utils::writeFile(saveTextFor(k), GameModel::kSaveFile, true);
  }
}

// The last number the child announced after `since`.
int lastAnnounced(int fd, int since) {
  int last = since;
  int k = 0;
  while (::read(fd, &k, sizeof k) == static_cast<ssize_t>(sizeof k)) last = k;
  return last;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class SaveKill : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("brawlvex-savecrash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::FileUtils::getInstance().setWritablePath(dir.string() + "/");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_F(SaveKill, KilledMidSaveLeavesTheOldSaveOrTheNewOne) {
  constexpr int kRounds = 150;
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  Utils::writeFile(saveTextFor(1), GameModel::kSaveFile, true);
  int saved = 1;  // the save the file holds before the round
  int killedInFlight = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      saveForever(saved + 1, fds[1]);
    }
    ::close(fds[1]);
    // Every kill lands after a save has begun: wait for the first announcement.
    int first = 0;
    const bool began = ::read(fds[0], &first, sizeof first) == static_cast<ssize_t>(sizeof first);
    if (began) ::usleep(static_cast<useconds_t>(delayMicros(rng)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(began) << "the saving child never began a save";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    const int inFlight = lastAnnounced(fds[0], first);
    ::close(fds[0]);

    const std::string text = Utils::decrypt(readBytes(dir / GameModel::kSaveFile));
    const bool isOld = text == saveTextFor(inFlight - 1);
    const bool isNew = text == saveTextFor(inFlight);
    ASSERT_TRUE(isOld || isNew) << "round " << round << ": \"" << text << "\" is neither save "
                                << inFlight - 1 << " nor save " << inFlight;
    if (isOld) ++killedInFlight;
    saved = isNew ? inFlight : inFlight - 1;
  }
  // Kills that caught a save between its start and its rename; timing decides how many.
  RecordProperty("killedInFlight", killedInFlight);

  // A game started on the leftovers reads the last save whole.
  engine::Ptr<SavedData> loaded(new SavedData());
  loaded->release();
  loaded->readText(Utils::readFile(GameModel::kSaveFile, false, true));
  EXPECT_EQ(loaded->toText(), saveTextFor(saved));
}

}  // namespace
