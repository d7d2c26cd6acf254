#pragma once
// What the benchmarks of `make bench` share: timing a step, the median of several runs
// and one printed figure a line. Each benchmark prints its figures and returns false
// when its run did not do what it measures, since its figures would then mean nothing.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/season.h"

inline constexpr int kRuns = 5;

inline double Seconds(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `step` kRuns times, `prepare` untimed before each, and gives the median.
inline double Median(const std::function<void()>& step,
                     const std::function<void()>& prepare = [] {}) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    prepare();
    times.push_back(Seconds(step));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

inline void Row(const char* name, double value, const char* unit) {
  std::printf("%-34s %12.3f  %s\n", name, value, unit);
}

// Scores for every record and game that vary with both, so that places and points
// differ.
inline void MixTips(Season& season) {
  for (std::size_t i = 0; i < season.players.size(); ++i) {
    for (int game = 1; game <= kGames; ++game) {
      const auto mix = static_cast<unsigned>(game * 7 + static_cast<int>(i) * 13);
      season.players[i].tips[game] = {static_cast<std::uint8_t>(mix % 4),
                                      static_cast<std::uint8_t>(mix / 4 % 3)};
    }
  }
}

// Reports a benchmark whose run went wrong; false.
inline bool NotComparable(const char* benchmark, const char* what) {
  std::fprintf(stderr, "%s: %s; the figures are not comparable\n", benchmark, what);
  return false;
}

// The benchmarks beside the full season's figures.
bool ScoringBench();
bool TipImportBench();
bool HighScoresAndTablesBench();
bool ReportWritersBench();
