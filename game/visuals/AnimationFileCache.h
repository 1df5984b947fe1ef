// Animation files read once per version: every enemy and shot that appears asks for its kind's
// file, and parsing it again each time was the largest cost of a running level. An entry is used
// while the file on disk keeps the size, modification time and inode it was read with, so a file
// that changes (or a search path that now finds another one) is read again.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/FileUtils.h"
#include "game/visuals/AnimationFile.h"

class AnimationFileCache {
 public:
  static AnimationFileCache& getInstance();

  // The read file for a content file name, or nullptr when it is missing or unusable (an unusable
  // version is remembered too, until the file changes).
  const AnimationFile* get(const std::string& fileName);
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    engine::FileUtils::FileStamp stamp;
    std::unique_ptr<AnimationFile> file;  // nullptr when that version cannot be used
  };
  AnimationFileCache() = default;
  std::map<std::string, Entry> entries_;  // by full path
};
