// SPDX-License-Identifier: GPL-3.0-or-later
// Cold figures: what the user meets the first time in a program just started. A cold step
// runs alone in a fresh child process of the benchmark program, one for every round, and the
// child reports the wall-clock and processor seconds it measured; setting up the child is not
// counted.
#pragma once

#include <benchmark/benchmark.h>

#include "SpanTimer.h"

namespace ColdStep {

// Sets up, times what is measured and returns its times, a negative wall time on failure.
using Step = SpanTimes (*)();

// Makes a step known under a name; returns true, so it can initialise a static.
bool Register(const char* name, Step step);

// The child's side: when the command line asks for a step (--cold-step=NAME), runs it,
// prints its seconds and returns true with the exit code to end with.
bool RunAsked(int argc, char** argv, int& exitCode);

// The benchmark's side: a fresh process for every round, each round timed by its child, its
// processor time handed on as RecordSpan does.
void Measure(benchmark::State& state, const char* name);

}  // namespace ColdStep
