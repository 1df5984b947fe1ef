// File access for the game: content search paths, the writable directory, whole-file reads and
// atomic writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  // What tells one version of a file from another without reading it.
  struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp& other) const {
      return size == other.size && modifiedNs == other.modifiedNs && inode == other.inode;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
  };

  static FileUtils& getInstance();

  // Content files are looked up in each search path in order; absolute names are used as they are.
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // Changes whenever the search paths do, so callers may keep paths they resolved until then.
  unsigned getSearchPathsVersion() const { return searchPathsVersion_; }

  // The full path of a content file, or "" when no search path holds it.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isFileExist(const std::string& filename) const;
  // The directory part of a path ("a/b/c.png" -> "a/b/"), "" when there is none.
  static std::string directoryOf(const std::string& path);

  // Whole-file reads of a content file (or absolute path); empty when missing or unreadable.
  std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;
  std::string getStringFromFile(const std::string& filename) const;
  // The stamp of a regular file at `path` (used as given); false when there is none.
  static bool getFileStamp(const std::string& path, FileStamp& out);

  // The directory the game may write into, ending in '/'. Created if missing.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& dir);

  // Writes through a temporary file, flush, sync and rename (and a sync of the folder), so a crash
  // or a power cut never leaves half a file. A file that is made again before every use (a copy of
  // content) is written without the syncs: a crash still leaves it whole or absent, and a power
  // cut at worst takes it back to its previous copy.
  // `path` is used as given (callers join it with getWritablePath()). Returns false on failure.
  enum class Sync { ToDisk, NotNeeded };
  bool writeStringToFile(const std::string& content, const std::string& path, Sync sync = Sync::ToDisk) const;
  bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path, Sync sync = Sync::ToDisk) const;
  bool removeFile(const std::string& path) const;
  static bool createDirectories(const std::string& dir);

 private:
  FileUtils() = default;
  static bool writeBytesToFile(const char* bytes, std::size_t size, const std::string& path, Sync sync);
  std::vector<std::string> searchPaths_;
  unsigned searchPathsVersion_ = 0;
  std::string writablePath_;
};

}  // namespace engine
