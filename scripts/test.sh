#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything twice (normal, then address/undefined
# sanitizers with the fuzz targets) and runs all tests of both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

cmake -S . -B build -G Ninja -DBRAWLVEX_WERROR=ON -DBRAWLVEX_TESTS=ON -DBRAWLVEX_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 1200

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRAWLVEX_WERROR=ON -DBRAWLVEX_SANITIZE=ON -DBRAWLVEX_FUZZ=ON -DBRAWLVEX_BENCH=OFF \
  -DBRAWLVEX_PREBUILT_CONTENT="$PWD/build/content"
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 2400
echo "all tests passed"
