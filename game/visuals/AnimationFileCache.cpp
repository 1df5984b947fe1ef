/*
 * Keeps parsed animation files by resolved path and parses one again only when its file stamp
 * differs.
 */
#include "game/visuals/AnimationFileCache.h"

AnimationFileCache& AnimationFileCache::getInstance() {
  static AnimationFileCache instance;
  return instance;
}

const AnimationFile* AnimationFileCache::get(const std::string& fileName) {
  const std::string path = engine::FileUtils::getInstance().fullPathForFilename(fileName);
  engine::FileUtils::FileStamp stamp;
  if (path.empty() || !engine::FileUtils::getFileStamp(path, stamp)) return nullptr;
  auto found = entries_.find(path);
  if (found != entries_.end() && found->second.stamp == stamp) return found->second.file.get();

  auto file = std::make_unique<AnimationFile>();
  // A file that fails to load is stored as null, so it is not parsed again until its stamp
  // changes.
  if (!file->load(path)) file.reset();
  Entry& entry = entries_[path];
  entry.stamp = stamp;
  entry.file = std::move(file);
  return entry.file.get();
}
