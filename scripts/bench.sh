#!/usr/bin/env bash
# Builds the profile-guided release tree (build-release, see build-release.sh) if needed, runs every benchmark program and prints one
# table: benchmark, figure, reference, ratio, target, pass/fail. Each program's own output is kept
# in build-release/bench-logs/. Arguments go to every program (e.g. --benchmark_min_time=0.1).
# Each benchmark runs BENCH_REPETITIONS times (default 5) and its fastest run is reported.
# Exits 1 when a program fails or a figure misses its target.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-8}
repetitions=${BENCH_REPETITIONS:-5}
tree=build-release
JOBS=$jobs bash scripts/build-release.sh

# The windowed benchmarks need no display and no sound card.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

logs="$tree/bench-logs"
mkdir -p "$logs"
rows="$logs/rows.tsv"
: > "$rows"
status=0
for program in "$tree"/bench/bench_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "running $name ..." >&2
  # Repeated, interleaved with the benchmarks they are compared with, and the fastest repetition
  # kept: this machine is shared, and a neighbour's burst would otherwise decide a ratio.
  if ! "$program" --benchmark_color=false --benchmark_repetitions="$repetitions" \
      --benchmark_enable_random_interleaving=true "$@" > "$logs/$name.txt" 2>&1; then
    echo "$name failed; see $logs/$name.txt" >&2
    printf '%s\t%s\t-\t-\t-\tFAIL\n' "$name" "the program failed" >> "$rows"
    status=1
  fi
  grep $'^result\t' "$logs/$name.txt" | cut -f2- >> "$rows" || true
done

echo
awk -F'\t' '
  BEGIN { n = 1; split("benchmark\tfigure\treference\tratio\ttarget\tpass/fail", head, "\t")
          for (c = 1; c <= 6; c++) { cell[1, c] = head[c]; width[c] = length(head[c]) } }
  { n++; for (c = 1; c <= 6; c++) { cell[n, c] = $c; if (length($c) > width[c]) width[c] = length($c) } }
  END {
    for (r = 1; r <= n; r++) {
      line = ""
      for (c = 1; c <= 6; c++) line = line (c < 6 ? sprintf("%-" width[c] "s  ", cell[r, c]) : cell[r, c])
      print line
      if (r == 1) { rule = ""; for (c = 1; c <= 6; c++) rule = rule sprintf("%" width[c] "s", "") (c < 6 ? "  " : ""); gsub(/ /, "-", rule); print rule }
    }
  }' "$rows"

if grep -q $'\tFAIL$' "$rows"; then status=1; fi
exit "$status"
