// The two-character scrambling of the shipped catalogue and save file.
#pragma once

#include <string>

namespace media {

// Every byte combined with the first key character, then the second (the game undoes it in reverse).
std::string scramble(const std::string& text, const std::string& key);

}  // namespace media
