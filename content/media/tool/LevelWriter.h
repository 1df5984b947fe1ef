// Turns the level source table into the level files, the level catalogue and the default save file.
#pragma once

#include <string>

namespace media {

class LevelWriter {
 public:
  // Reads `sourcePath` (levels.json) and writes level_C_P.json, maps.dat and user.dat into `outDir`.
  // False with `error` set on a bad source or a failed write.
  static bool run(const std::string& sourcePath, const std::string& outDir, std::string& error);
};

}  // namespace media
