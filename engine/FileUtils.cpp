/*
 * Finds content files through the search paths, reads them whole and replaces files in one step.
 * Reads go through fullPathForFilename, while writes, stamps and removal take the path as given.
 * Both write methods end in writeBytesToFile, which fills a temporary file beside the target and
 * renames it. Failures come back as an empty result or false.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// A name that tries to climb out of the search path ("../x") is not a content file.
bool isSafeRelative(const std::string& name) {
  std::filesystem::path p(name);
  // Whole components are compared: "a..b/x" passes and "a/../b" is refused.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
  static FileUtils instance;
  return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
  ++searchPathsVersion_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string p = withSlash(path);
  if (front)
    searchPaths_.insert(searchPaths_.begin(), p);
  else
    searchPaths_.push_back(p);
  ++searchPathsVersion_;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  // Absolute names skip the search paths and the ".." check.
  if (filename[0] == '/') return isRegularFile(filename) ? filename : "";
  if (!isSafeRelative(filename)) return "";
  for (const auto& dir : searchPaths_) {
    std::string candidate = dir + filename;
    if (isRegularFile(candidate)) return candidate;
  }
  // The working directory serves only while no search path is set.
  if (searchPaths_.empty() && isRegularFile(filename)) return filename;
  return "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

std::string FileUtils::directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
  std::string text = getStringFromFile(filename);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// In blocks rather than through stream iterators: a byte at a time was most of a spawn's cost.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
  std::string path = fullPathForFilename(filename);
  if (path.empty()) return {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  std::string text;
  char block[16384];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  // fread returns 0 at the end and on an error alike. A partial read is thrown away, and the
  // caller sees the same empty result as for an empty file.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return {};
  return text;
}

bool FileUtils::getFileStamp(const std::string& path, FileStamp& out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  out.size = static_cast<std::uint64_t>(st.st_size);
  // Widened to 64 bits before multiplying: 2 seconds and 5 nanoseconds become 2000000005.
  out.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  out.inode = static_cast<std::uint64_t>(st.st_ino);
  return true;
}

std::string FileUtils::getWritablePath() const {
  std::string dir = writablePath_;
  if (dir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable set to an empty string counts as unset.
    if (xdg && *xdg)
      dir = std::string(xdg) + "/brawlvex/";
    else if (home && *home)
      dir = std::string(home) + "/.local/share/brawlvex/";
    else
      dir = "./";
  }
  createDirectories(dir);
  return withSlash(dir);
}

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = withSlash(dir); }

bool FileUtils::createDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // create_directories returns false for a directory that already exists, so success is judged by
  // the error code and a check of the path.
  return !ec && std::filesystem::is_directory(dir, ec);
}

namespace {

// After a rename the new name lives in the directory: syncing the directory too keeps it
// across a power cut, not only a crash. Best effort; some file systems refuse it, and the file is
// whole either way.
void syncDirectoryOf(const std::string& path) {
  const std::string dir = FileUtils::directoryOf(path);
  // A bare file name has no directory part and lives in the working directory.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool FileUtils::writeBytesToFile(const char* bytes, std::size_t size, const std::string& path, Sync sync) {
  if (path.empty()) return false;
  // In the same directory as the target, so the rename stays on one file system.
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  // An empty vector may give a null pointer, so fwrite is not called for size 0.
  bool ok = size == 0 || std::fwrite(bytes, 1, size, f) == size;
  // The call stands before the test of ok, so that flush, sync and close run even after an earlier
  // failure.
  ok = std::fflush(f) == 0 && ok;
  // fsync covers only what fflush has already handed to the kernel, hence the order.
  if (sync == Sync::ToDisk) ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // The rename replaces an existing target in one step; on failure the old file stays and the
  // temporary one is removed.
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  if (sync == Sync::ToDisk) syncDirectoryOf(path);
  return true;
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path, Sync sync) const {
  return writeBytesToFile(reinterpret_cast<const char*>(data.data()), data.size(), path, sync);
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path, Sync sync) const {
  return writeBytesToFile(content.data(), content.size(), path, sync);
}

// Also removes an empty directory, as std::remove does on POSIX.
bool FileUtils::removeFile(const std::string& path) const { return std::remove(path.c_str()) == 0; }

}  // namespace engine
