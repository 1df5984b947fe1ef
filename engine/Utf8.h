// UTF-8 decoding for text layout; malformed bytes read as U+FFFD, never past the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::vector<std::uint32_t> decodeUtf8(const std::string& text);
// Encodes one code point (used to split laid-out text back into line strings).
void appendUtf8(std::string& out, std::uint32_t codepoint);

}  // namespace engine
