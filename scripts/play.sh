#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DBRAWLVEX_TESTS=OFF -DBRAWLVEX_BENCH=OFF
cmake --build build -j "$(nproc)" --target brawlvex
exec ./build/game/brawlvex "$@"
