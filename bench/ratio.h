// Every figure is a ratio of two costs that are measured in the same run, so that it says something
// on any machine.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <stdexcept>

#include "ombrix.h"

namespace OBX::bench {

// Does some work, and returns what the part of it that counts has cost.
using Measure = std::function<double()>;

inline double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// For work that allocates. Otherwise a small case would fit in the memory that the allocator has
// kept from earlier runs, and only a large one would pay for page faults.
inline double SecondsFromColdHeap(const std::function<void()>& work) {
  malloc_trim(0);
  return Seconds(work);
}

// Measures the two in turn, once an iteration, and reports the ratio of their best results.
inline void ReportRatio(benchmark::State& state, double limit, const Measure& cost,
                        const Measure& baseline) {
  double best_cost = std::numeric_limits<double>::infinity();
  double best_baseline = best_cost;
  for ([[maybe_unused]] const auto iteration : state) {
    best_baseline = std::min(best_baseline, baseline());
    best_cost = std::min(best_cost, cost());
  }
  state.counters["ratio"] = best_cost / best_baseline;
  state.counters["limit"] = limit;
}

// A call that fails would be measured as very fast.
inline void Require(Status status) {
  if (status != OBX_OK) throw std::runtime_error(obxGetLastError());
}

}  // namespace OBX::bench
