/*
 * Returns the version constant from the build settings, unchanged.
 */
#include "game/app/Version.h"

#include "brawlvex/BuildSettings.h"

const char* brawlvexVersion() { return brawlvex::settings::kVersion; }
