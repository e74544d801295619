// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the benchmarks that build windows: they need a full application object
// and draw off screen unless told otherwise. The same program runs its cold steps when
// started as their child.
#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <string>

#include "ColdStep.h"

namespace ColdStep {
namespace {

// The map is built on first use because steps register from static initialisers in other source
// files, which may run before any static object of this file is constructed.
std::map<std::string, Step>& Steps() {
  static std::map<std::string, Step> steps;
  return steps;
}

constexpr const char* kOption = "--cold-step=";

}  // namespace

bool Register(const char* name, Step step) {
  Steps()[name] = step;
  return true;
}

bool RunAsked(int argc, char** argv, int& exitCode) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kOption, std::strlen(kOption)) != 0) continue;
    // The text after the prefix is the key: "--cold-step=OptionsOpen" looks up "OptionsOpen",
    // which must match the registered name exactly.
    const auto step = Steps().find(argv[i] + std::strlen(kOption));
    if (step == Steps().end()) {
      exitCode = 2;
      return true;
    }
    const SpanTimes times = step->second();
    // Qt::endl ends the line and flushes it; Measure reads the last non-empty line, so a step may
    // print other lines before this one.
    QTextStream(stdout) << QString::number(times.wall, 'g', 9) << u' ' << QString::number(times.processor, 'g', 9)
                        << Qt::endl;
    exitCode = times.wall < 0 ? 1 : 0;
    return true;
  }
  return false;
}

void Measure(benchmark::State& state, const char* name) {
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOption) + QString::fromLatin1(name)});
    // waitForFinished also returns false if the child never started or still runs after 120
    // seconds. Exit codes 1 (the step failed) and 2 (unknown step) both end the benchmark here.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      state.SkipWithError("the fresh process failed");
      break;
    }
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The last line: "wall processor", in seconds.
    const QStringList figures = lines.isEmpty() ? QStringList() : lines.last().simplified().split(u' ');
    bool wallRead = false;
    bool processorRead = false;
    const SpanTimes times{figures.value(0).toDouble(&wallRead), figures.value(1).toDouble(&processorRead)};
    if (figures.size() != 2 || !wallRead || !processorRead || times.wall < 0) {
      state.SkipWithError("the fresh process reported no time");
      break;
    }
    RecordSpan(state, times);
  }
  state.counters["fresh_processes"] = static_cast<double>(state.iterations());
}

}  // namespace ColdStep

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this must come first; cold
  // children inherit the setting.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int exitCode = 0;
  // This runs after the application object exists, since steps open windows, and before the
  // argument check, which would reject --cold-step as unrecognized.
  if (ColdStep::RunAsked(argc, argv, exitCode)) return exitCode;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
