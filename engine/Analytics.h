// The analytics client: sessions started with an application key and ended.
#pragma once

#include <string>

namespace engine {

class Analytics {
 public:
  // The client installed by the backend (a recorder until one is installed).
  static Analytics& getInstance();
  // Installs `client` (not owned). nullptr restores the default.
  static void setInstance(Analytics* client);

  virtual ~Analytics() = default;
  virtual void startSession(const std::string& applicationKey) = 0;
  virtual void endSession() = 0;
};

}  // namespace engine
