// SPDX-License-Identifier: GPL-3.0-or-later
// Cold figures: what the user meets the first time in a program just started. A cold step
// runs alone in a fresh child process of the benchmark program, one for every round, and the
// child reports the seconds it measured; setting up the child is not counted.
#pragma once

#include <benchmark/benchmark.h>

namespace ColdStep {

// Sets up, times what is measured and returns the seconds, or a negative number on failure.
using Step = double (*)();

// Makes a step known under a name; returns true, so it can initialise a static.
bool Register(const char* name, Step step);

// The child's side: when the command line asks for a step (--cold-step=NAME), runs it,
// prints its seconds and returns true with the exit code to end with.
bool RunAsked(int argc, char** argv, int& exitCode);

// The benchmark's side: a fresh process for every round, each round timed by its child.
void Measure(benchmark::State& state, const char* name);

}  // namespace ColdStep
