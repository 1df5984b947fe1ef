/*
 * Hands callers the installed client, or a shared recording one, built on first need, so
 * getInstance() works before any setup.
 */
#include "engine/Analytics.h"

#include "engine/headless/RecordingAnalytics.h"

namespace engine {
namespace {
Analytics* g_client = nullptr;

Analytics& recordingClient() {
  static RecordingAnalytics client;
  return client;
}
}  // namespace

Analytics& Analytics::getInstance() { return g_client ? *g_client : recordingClient(); }

void Analytics::setInstance(Analytics* client) { g_client = client; }

}  // namespace engine
