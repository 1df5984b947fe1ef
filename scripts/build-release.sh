#!/usr/bin/env bash
# Builds the release tree (build-release, benchmarks included) optimised from a profile of the
# game's own work: an instrumented tree (build-profile) plays the whole campaign headlessly with the
# bot once and runs the overlap and level-step benchmarks briefly (turned bodies are rare in the
# campaign, and a path the training hardly sees is compiled for size), and the release tree is
# compiled from what those runs recorded. The training is redone only when the instrumented programs
# changed. Without GCC the release tree is built without a profile.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
release=build-release
trainer=build-profile
profile_dir=$PWD/$trainer/profile
stamp=$profile_dir/trained

if ! "${CXX:-c++}" -v 2>&1 | grep -q '^gcc version'; then
  echo "not GCC: building $release without a profile" >&2
  cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAWLVEX_TESTS=OFF -DBRAWLVEX_BENCH=ON > /dev/null
  cmake --build "$release" -j "$jobs"
  exit 0
fi

cmake -S . -B "$trainer" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAWLVEX_TESTS=OFF -DBRAWLVEX_BENCH=ON \
  -DBRAWLVEX_PROFILE=generate -DBRAWLVEX_PROFILE_DIR="$profile_dir" > /dev/null
cmake --build "$trainer" -j "$jobs"

retrained=0
trainees=("$trainer/game/brawlvex" "$trainer/bench/bench_overlap" "$trainer/bench/bench_level_step")
stale=0
[ -e "$stamp" ] || stale=1
for program in "${trainees[@]}"; do [ "$program" -nt "$stamp" ] && stale=1; done
if [ "$stale" = 1 ]; then
  echo "training: the bot plays the whole campaign on the instrumented game ..." >&2
  rm -rf "$profile_dir"
  mkdir -p "$profile_dir"
  data=$(mktemp -d)
  summary=$("$trainer/game/brawlvex" --headless --autoplay --level 1 --until-completed \
    --data-dir "$data" --content "$trainer/content" | tail -n 1)
  rm -rf "$data"
  if ! grep -q '"completed":true' <<< "$summary"; then
    echo "the training campaign did not finish: $summary" >&2
    exit 1
  fi
  for program in "${trainees[@]:1}"; do
    "$program" --benchmark_min_time=0.2 > /dev/null
  done
  touch "$stamp"
  retrained=1
fi

cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAWLVEX_TESTS=OFF -DBRAWLVEX_BENCH=ON \
  -DBRAWLVEX_PROFILE=use -DBRAWLVEX_PROFILE_DIR="$profile_dir" > /dev/null
if [ "$retrained" = 1 ]; then
  # The build tool cannot see a new profile: drop the objects compiled from the old one.
  find "$release/engine" "$release/game" -name '*.o' -delete 2> /dev/null || true
fi
cmake --build "$release" -j "$jobs"
