// The platform log: one line per call on standard error.
#pragma once

namespace engine {
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
}  // namespace engine
