// The game's version text, as printed by --version.
#pragma once

const char* brawlvexVersion();
