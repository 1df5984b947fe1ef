// The closing table of a benchmark program: after Google Benchmark has run and printed its usual
// lines, each program turns the measured runs into rows (its figure, the reference it is held
// against, their ratio and the target on that ratio) and prints them, one per line, as
//   result <tab> benchmark <tab> figure <tab> reference <tab> ratio <tab> target <tab> PASS|FAIL|-
// scripts/bench.sh gathers those lines from every program into one table.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// What one benchmark measured: wall seconds per iteration and its counters.
struct Measured {
  double seconds = NAN;
  std::map<std::string, double> counters;
};

class Results {
 public:
  // Repeated runs of one benchmark keep the fastest: on a shared machine the others measure the
  // neighbours as well.
  void add(const std::string& name, Measured measured) {
    auto it = runs_.find(name);
    if (it == runs_.end() || measured.seconds < it->second.seconds) runs_[name] = std::move(measured);
  }
  // NaN when the benchmark did not run (filtered out, skipped or failed).
  double seconds(const std::string& name) const {
    auto it = runs_.find(name);
    return it == runs_.end() ? NAN : it->second.seconds;
  }
  double counter(const std::string& name, const std::string& key) const {
    auto it = runs_.find(name);
    if (it == runs_.end()) return NAN;
    auto value = it->second.counters.find(key);
    return value == it->second.counters.end() ? NAN : value->second;
  }

 private:
  std::map<std::string, Measured> runs_;
};

// A target on the ratio: at most `value` (a time against its floor) or at least it (a speed-up).
struct Target {
  enum class Kind { None, AtMost, AtLeast } kind = Kind::None;
  double value = 0;
  static Target atMost(double v) { return {Kind::AtMost, v}; }
  static Target atLeast(double v) { return {Kind::AtLeast, v}; }
};

struct Row {
  std::string benchmark;
  std::string figure;     // the measured figure with its unit
  std::string reference;  // what it is compared with, with its unit; empty when nothing
  double ratio = NAN;     // figure ÷ reference
  Target target;
};

inline std::string format(const char* pattern, double value) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// A duration with a readable unit.
inline std::string duration(double seconds) {
  if (std::isnan(seconds)) return "not run";
  if (seconds < 1e-6) return format("%.1f ns", seconds * 1e9);
  if (seconds < 1e-3) return format("%.2f us", seconds * 1e6);
  if (seconds < 1) return format("%.2f ms", seconds * 1e3);
  return format("%.2f s", seconds);
}

inline std::string ratioText(double ratio) {
  if (std::isnan(ratio)) return "-";
  return ratio >= 100 ? format("%.0fx", ratio) : format("%.2fx", ratio);
}

inline std::string targetText(const Target& target) {
  switch (target.kind) {
    case Target::Kind::AtMost:
      return "<= " + ratioText(target.value);
    case Target::Kind::AtLeast:
      return ">= " + ratioText(target.value);
    case Target::Kind::None:
      break;
  }
  return "-";
}

// A figure that was not measured fails its target rather than passing unseen.
inline std::string verdict(const Row& row) {
  if (row.target.kind == Target::Kind::None) return "-";
  if (std::isnan(row.ratio)) return "FAIL";
  const bool met = row.target.kind == Target::Kind::AtMost ? row.ratio <= row.target.value : row.ratio >= row.target.value;
  return met ? "PASS" : "FAIL";
}

// The console reporter that also keeps every plain (not aggregate) run that completed.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) continue;
      Measured measured;
      measured.seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      for (const auto& counter : run.counters) measured.counters[counter.first] = counter.second.value;
      results.add(run.benchmark_name(), measured);
    }
  }
  Results results;
};

// The whole main of a benchmark program.
inline int runAndReport(int argc, char** argv, const std::function<std::vector<Row>(const Results&)>& rows) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  for (const Row& row : rows(reporter.results))
    std::printf("result\t%s\t%s\t%s\t%s\t%s\t%s\n", row.benchmark.c_str(), row.figure.c_str(),
                row.reference.empty() ? "-" : row.reference.c_str(), ratioText(row.ratio).c_str(),
                targetText(row.target).c_str(), verdict(row).c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace bench
