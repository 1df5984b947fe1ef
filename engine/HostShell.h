// The application around the game, reached only by text commands (the open-URL call).
#pragma once

#include <string>

namespace engine {

class HostShell {
 public:
  virtual ~HostShell() = default;
  // Hands `command` to the shell; returns whether it was taken.
  virtual bool openURL(const std::string& command) = 0;
};

}  // namespace engine
