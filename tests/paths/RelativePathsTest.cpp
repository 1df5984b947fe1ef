// Directories given relative to the working directory mean the same as their absolute forms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Status is what pclose returns, a wait status and not the plain exit code. Zero still means a
// normal exit with code 0, and -1 stays when the program could not be started.
struct ProgramRun {
  int status = -1;
  std::string output;
};

// The shell does the cd, so the test's own working directory is unchanged, and a failed cd keeps
// the program from running. Error output is merged into the captured text.
ProgramRun runIn(const fs::path& directory, const std::string& arguments) {
  ProgramRun run;
  const std::string command =
      "cd \"" + directory.string() + "\" && \"" + BRAWLVEX_BINARY + "\" " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  run.status = ::pclose(pipe);
  return run;
}

TEST(RelativePaths, ContentAndDataDirectoriesResolveFromTheWorkingDirectory) {
  const fs::path content = fs::path(BRAWLVEX_CONTENT_DIR);
  const fs::path parent = content.parent_path();
  // Splitting the directory into parent and last name gives a path that resolves only from the
  // parent.
  const std::string contentName = content.filename().string();
  // The process id keeps runs at the same time apart, as this directory is made next to the real
  // content.
  const std::string dataName = "brawlvex-relative-data-" + std::to_string(::getpid());

  const ProgramRun check = runIn(parent, "--check-content " + contentName);
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find("is sound"), std::string::npos) << check.output;

  const ProgramRun play = runIn(parent, "--headless --mute --frames 30 --content " + contentName + " --data-dir " + dataName);
  EXPECT_EQ(play.status, 0) << play.output;
  EXPECT_NE(play.output.find("\"scene\":\"title\""), std::string::npos) << play.output;
  EXPECT_TRUE(fs::exists(parent / dataName / "user.dat"));
  std::error_code ignored;
  // Reached even when a check above failed, and a failure to delete is not reported.
  fs::remove_all(parent / dataName, ignored);
}

}  // namespace
