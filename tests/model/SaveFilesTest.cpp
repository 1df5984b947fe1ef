// "user.dat" and "maps.dat" in the writable directory: first copies, refreshes, damaged files and
// the atomic save.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "game/model/GameModel.h"
#include "game/model/MapData.h"
#include "game/model/SavedData.h"
#include "game/model/Utils.h"
#include "tests/app/GameHarness.h"

namespace {

namespace fs = std::filesystem;

class SaveFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::resetGame();
    files.setCatalogueAsset(harness::catalogueJson(20, {7}));
    files.setSaveAsset("1$1$1$0$-1");
  }
  void TearDown() override { harness::resetGame(); }

  // A new process run: a fresh model reads the files again.
  GameModel* restart() {
    harness::resetGame();
    return GameModel::getInstance();
  }

  harness::Files files;
};

TEST_F(SaveFiles, FirstStartCopiesBothAssetsSecondKeepsTheSave) {
  GameModel* model = restart();
  EXPECT_TRUE(fs::exists(files.data() / "maps.dat"));
  EXPECT_EQ(files.savedText(), "1$1$1$0$-1");
  EXPECT_EQ(model->getMapData()->getLevelSize(), 20);
  EXPECT_TRUE(model->getMapData()->getLevelRequireSocial(7));

  model->getSavedData()->setLevel(9);
  model->getSavedData()->setMusicOn(false);
  model->getSavedData()->setLastLevelPlayed(8);
  model->save();

  // The catalogue is refreshed from the assets at every start; the save is kept.
  files.setCatalogueAsset(harness::catalogueJson(4));
  model = restart();
  EXPECT_EQ(model->getMapData()->getLevelSize(), 4);
  EXPECT_EQ(model->getSavedData()->getLevel(), 9);
  EXPECT_FALSE(model->getSavedData()->isMusicOn());
  EXPECT_EQ(model->getSavedData()->getLastLevelPlayed(), 8);
  EXPECT_EQ(files.savedText(), "9$0$1$0$8");
}

TEST_F(SaveFiles, SaveIsScrambledOnDisk) {
  GameModel* model = restart();
  model->getSavedData()->setLevel(7);
  model->getSavedData()->setSfxOn(false);
  model->getSavedData()->setLastLevelPlayed(6);
  model->save();
  const std::string raw = harness::readBytes(files.data() / "user.dat");
  EXPECT_EQ(raw, Utils::encrypt("7$1$0$0$6"));
  EXPECT_NE(raw, "7$1$0$0$6");
}

TEST_F(SaveFiles, DamagedSavesStartFromUsableValues) {
  struct Case {
    const char* what;
    std::string onDisk;  // raw bytes of the saved file
    int level;
    bool music;
    int lastLevel;
  };
  const Case cases[] = {
      // An empty saved file is replaced by the default save.
      {"empty", "", 1, true, -1},
      {"truncated", Utils::encrypt("12$0"), 12, false, -1},
      {"garbage", "\x01\xff\x7f garbage", 0, true, -1},
      {"extra pieces", Utils::encrypt("3$1$1$0$2$9$9"), 3, true, 2},
      {"zero byte ends the text", Utils::encrypt("4$0$1$0$3") + std::string(1, '\0') + "junk", 4, false, 3},
      // Far too large to be a save: unreadable, so the default save replaces it.
      {"oversized", std::string(3 << 20, 'x'), 1, true, -1},
  };
  for (const Case& c : cases) {
    harness::writeBytes(files.data() / "user.dat", c.onDisk);
    GameModel* model = restart();
    SavedData* saved = model->getSavedData();
    EXPECT_EQ(saved->getLevel(), c.level) << c.what;
    EXPECT_EQ(saved->isMusicOn(), c.music) << c.what;
    EXPECT_EQ(saved->getLastLevelPlayed(), c.lastLevel) << c.what;
    EXPECT_FALSE(model->checkLevelLock(1)) << c.what;
  }
}

TEST_F(SaveFiles, NoAssetsAtAllLeaveTheDefaults) {
  fs::remove(files.content() / "user.dat");
  fs::remove(files.content() / "maps.dat");
  engine::FileUtils::getInstance().setSearchPaths({files.content().string() + "/"});  // nothing built behind
  GameModel* model = restart();
  EXPECT_EQ(model->getMapData()->getLevelSize(), 0);
  EXPECT_EQ(model->getSavedData()->getLevel(), -1);
  EXPECT_TRUE(model->getSavedData()->isMusicOn());
  EXPECT_TRUE(model->getSavedData()->isSfxOn());
  EXPECT_FALSE(model->getSavedData()->isSharedSocial());
  EXPECT_EQ(model->getMapData()->getLevelName(1), "");
  EXPECT_FALSE(model->checkLevelLock(1));
}

TEST_F(SaveFiles, DamagedCatalogueIsEmpty) {
  for (const std::string& text : {std::string("{\"maps\":[{\"name\":"), std::string("[1,2]"), std::string("\xff\xfe"),
                                  std::string("{\"maps\":{\"name\":\"x\"}}")}) {
    harness::writeBytes(files.content() / "maps.dat", Utils::encrypt(text));
    EXPECT_EQ(restart()->getMapData()->getLevelSize(), 0) << text;
  }
}

TEST_F(SaveFiles, FailedSaveKeepsTheOldFile) {
  GameModel* model = restart();
  model->getSavedData()->setLevel(6);
  model->save();
  // The temporary file cannot be created: nothing is written and the old save survives whole.
  fs::create_directory(files.data() / "user.dat.tmp");
  model->getSavedData()->setLevel(11);
  model->save();
  EXPECT_EQ(files.savedText(), "6$1$1$0$-1");
  fs::remove(files.data() / "user.dat.tmp");
  model->save();
  EXPECT_EQ(files.savedText(), "11$1$1$0$-1");
  EXPECT_FALSE(fs::exists(files.data() / "user.dat.tmp"));
}

// A save or copy that would write what the file already holds leaves the file as it is (the same
// file, not a replacement); any difference still replaces it.
TEST_F(SaveFiles, UnchangedFilesAreNotRewritten) {
  auto fileId = [](const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  GameModel* model = restart();
  model->getSavedData()->setLevel(5);
  model->save();
  const auto saved = fileId(files.data() / "user.dat");
  const auto catalogue = fileId(files.data() / "maps.dat");
  ASSERT_NE(saved, 0u);

  model->save();
  model = restart();  // copies the catalogue again, from an unchanged asset
  EXPECT_EQ(fileId(files.data() / "user.dat"), saved);
  EXPECT_EQ(fileId(files.data() / "maps.dat"), catalogue);

  model->getSavedData()->setLevel(6);
  model->save();
  EXPECT_NE(fileId(files.data() / "user.dat"), saved);
  EXPECT_EQ(files.savedText(), "6$1$1$0$-1");
  EXPECT_FALSE(fs::exists(files.data() / "user.dat.tmp"));
}

}  // namespace
