/*
 * Builds two directories of files in the temporary folder and checks how names are resolved
 * against the search paths, then how files are written in the writable directory. Lookups depend
 * on the search paths set just before them. The file helper is a singleton, so the test clears
 * those paths at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <string>

#include "engine/FileUtils.h"

using namespace engine;

TEST(FileUtilsTest, SearchPathsInOrderAndAtomicWritesInTheWritableDirectory) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's files.
  fs::path root = fs::temp_directory_path() / ("brawlvex-files-" + std::to_string(::getpid()));
  fs::remove_all(root);
  FileUtils& files = FileUtils::getInstance();
  ASSERT_TRUE(FileUtils::createDirectories((root / "a").string()));
  ASSERT_TRUE(FileUtils::createDirectories((root / "b").string()));
  ASSERT_TRUE(files.writeStringToFile("from b", (root / "b" / "x.txt").string()));
  ASSERT_TRUE(files.writeStringToFile("only b", (root / "b" / "y.txt").string()));
  ASSERT_TRUE(files.writeStringToFile("from a", (root / "a" / "x.txt").string()));
  // Both directories hold x.txt, and "a" is listed first, so its copy wins; y.txt exists only in
  // "b" and is found there.
  files.setSearchPaths({(root / "a").string(), (root / "b").string()});

  EXPECT_EQ(files.getStringFromFile("x.txt"), "from a");
  EXPECT_EQ(files.getStringFromFile("y.txt"), "only b");
  EXPECT_EQ(files.fullPathForFilename("y.txt"), (root / "b" / "y.txt").string());
  EXPECT_EQ(files.fullPathForFilename("missing.txt"), "");
  EXPECT_TRUE(files.getDataFromFile("missing.txt").empty());

  files.setWritablePath((root / "save").string());
  // The path was set without a trailing slash and its directory did not exist; by now it ends in
  // one and exists.
  std::string writable = files.getWritablePath();
  EXPECT_EQ(writable.back(), '/');
  EXPECT_TRUE(fs::is_directory(writable));
  ASSERT_TRUE(files.writeStringToFile("1$2$3", writable + "user.dat"));
  ASSERT_TRUE(files.writeStringToFile("4$5", writable + "user.dat"));
  EXPECT_EQ(files.getStringFromFile(writable + "user.dat"), "4$5");
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(writable)) entries += entry.is_regular_file();
  EXPECT_EQ(entries, 1);  // no temporary file left behind
  // Writing does not create missing parent directories; it reports failure instead.
  EXPECT_FALSE(files.writeStringToFile("x", (root / "no" / "such" / "dir" / "f").string()));

  files.setSearchPaths({});
  fs::remove_all(root);
}
