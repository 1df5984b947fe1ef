// Writing whole generated files; a failure is reported, never half-ignored.
#pragma once

#include <string>

namespace media {

// Writes `bytes` to `path`, replacing it; false with `error` set when the file cannot be written.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error);
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace media
