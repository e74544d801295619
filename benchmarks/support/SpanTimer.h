// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-clock and processor time of the span of a round a benchmark times by hand
// (UseManualTime). Google Benchmark's own processor time covers the whole round, the set-up
// between spans included, so such a benchmark hands the span's processor time on itself.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>

// Seconds; a negative wall time marks a span that failed.
struct SpanTimes {
  double wall = 0;
  double processor = 0;
};

class SpanTimer {
 public:
  SpanTimer() { Restart(); }

  void Restart() {
    wallStart_ = std::chrono::steady_clock::now();
    processorStart_ = ProcessorSeconds();
  }

  SpanTimes Elapsed() const {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart_;
    return {wall.count(), ProcessorSeconds() - processorStart_};
  }

  // The processor time of every thread of the process: Qt and SQLite may work on threads of
  // their own.
  static double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

 private:
  std::chrono::steady_clock::time_point wallStart_;
  double processorStart_ = 0;
};

// The round's time is the span's wall-clock time; its processor time is summed into the
// "processor_time" counter (seconds a round), which the bench report shows as the figure's
// processor time.
inline void RecordSpan(benchmark::State& state, const SpanTimes& span) {
  state.SetIterationTime(span.wall);
  benchmark::Counter& counter = state.counters["processor_time"];
  counter.value += span.processor;
  counter.flags = benchmark::Counter::kAvgIterations;
}
