// SPDX-License-Identifier: GPL-3.0-or-later
// How long casting one chart takes, and how much of it is the ephemeris. A chart is cast at
// every Generate, for every year of the annual charts and at each step of the transit view;
// one should stay under 1 ms.
#include <benchmark/benchmark.h>

#include <QString>
#include <functional>
#include <vector>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "support/Births.h"
#include "support/RandomBirths.h"

namespace {

// A few thousand births; the seed is fixed, so every run casts the same list.
const std::vector<Birth>& ManyBirths() {
  static const std::vector<Birth> births = RandomBirths(4096, 20240611);
  return births;
}

struct ChartSettings {
  explicit ChartSettings(int ayanType) {
    settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(ayanType));
  }
  MemorySettingsStore settings;
  RecordingMessageSink messages;
};

// Warm process, a new birth each round: a fresh chart object cast as Generate casts one, so
// neither the chart nor the library's memory of the last moment helps. The argument is the
// ayanamsha type (Lahiri, Krishnamurti, Vakya).
void BM_Calculate(benchmark::State& state) {
  ChartSettings setup(static_cast<int>(state.range(0)));
  const std::vector<Birth>& births = ManyBirths();
  std::size_t next = 0;
  for (auto _ : state) {
    clsPlanets chart(setup.settings, setup.messages);
    FillBirth(chart.Person(), births[next++ % births.size()]);
    chart.Calculate();
    benchmark::DoNotOptimize(chart.LysPlnt(7));
  }
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_Calculate)->Arg(1)->Arg(3)->Arg(15)->Unit(benchmark::kMicrosecond);

// Warm, the same birth cast again and again on one chart: the library answers a moment it
// has just computed from memory, so this is the floor, not what a new chart costs.
void BM_CalculateSameBirth(benchmark::State& state) {
  ChartSettings setup(static_cast<int>(state.range(0)));
  clsPlanets chart(setup.settings, setup.messages);
  FillBirth(chart.Person(), {.day = 15, .month = 8, .year = 1987, .hour = 6, .minutes = 45, .gmt = QStringLiteral("5.5")});
  for (auto _ : state) {
    chart.Calculate();
    benchmark::DoNotOptimize(chart.LysPlnt(7));
  }
  state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_CalculateSameBirth)->Arg(1)->Arg(3)->Arg(15)->Unit(benchmark::kMicrosecond);

// Passes every call on to the Swiss Ephemeris and keeps a way to make the same call again.
class CallRecorder : public Ephemeris {
 public:
  // Taking a call down is no part of the answer, so the const members may add to it.
  mutable std::vector<std::function<double()>> calls;

  double JulianDay(int year, int month, int day, double hour) const override {
    calls.push_back([=, this] { return real_.JulianDay(year, month, day, hour); });
    return real_.JulianDay(year, month, day, hour);
  }
  double DeltaT(double jd) const override {
    calls.push_back([=, this] { return real_.DeltaT(jd); });
    return real_.DeltaT(jd);
  }
  Position Calculate(double et, int body) const override {
    calls.push_back([=, this] { return real_.Calculate(et, body).longitude; });
    return real_.Calculate(et, body);
  }
  Houses CalculateHouses(double jd, double latitude, double longitude, char system) const override {
    calls.push_back([=, this] { return real_.CalculateHouses(jd, latitude, longitude, system).cusps[1]; });
    return real_.CalculateHouses(jd, latitude, longitude, system);
  }
  double SiderealTime(double jd) const override {
    calls.push_back([=, this] { return real_.SiderealTime(jd); });
    return real_.SiderealTime(jd);
  }
  void SetSiderealMode(int mode) const override {
    calls.push_back([=, this] {
      real_.SetSiderealMode(mode);
      return 0.0;
    });
    real_.SetSiderealMode(mode);
  }
  double Ayanamsha(double et) const override {
    calls.push_back([=, this] { return real_.Ayanamsha(et); });
    return real_.Ayanamsha(et);
  }
  QString BodyName(int body) const override { return real_.BodyName(body); }
  std::optional<double> SunHorizonCrossing(double jd, double latitude, double longitude, bool setting) const override {
    calls.push_back([=, this] { return real_.SunHorizonCrossing(jd, latitude, longitude, setting).value_or(0.0); });
    return real_.SunHorizonCrossing(jd, latitude, longitude, setting);
  }
  double SunAltitude(double jd, double latitude, double longitude) const override {
    calls.push_back([=, this] { return real_.SunAltitude(jd, latitude, longitude); });
    return real_.SunAltitude(jd, latitude, longitude);
  }

 private:
  SwissEphemeris real_;
};

// Warm process, a new birth each round, as BM_Calculate: the library calls one Calculate
// makes, taken down while the list of births was cast once at set-up and made again here
// without the chart's own arithmetic. "calls" counts them per chart.
void BM_EphemerisCallsOfOneChart(benchmark::State& state) {
  ChartSettings setup(static_cast<int>(state.range(0)));
  const std::vector<Birth>& births = ManyBirths();
  std::vector<std::vector<std::function<double()>>> charts;
  charts.reserve(births.size());
  std::size_t made = 0;
  for (const Birth& birth : births) {
    CallRecorder recorder;
    clsPlanets chart(setup.settings, setup.messages, &recorder);
    FillBirth(chart.Person(), birth);
    chart.Calculate();
    made += recorder.calls.size();
    charts.push_back(std::move(recorder.calls));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    double sum = 0;
    for (const auto& call : charts[next++ % charts.size()]) sum += call();
    benchmark::DoNotOptimize(sum);
  }
  state.counters["calls"] = static_cast<double>(made) / static_cast<double>(charts.size());
  state.SetLabel("part of BM_Calculate");
}
BENCHMARK(BM_EphemerisCallsOfOneChart)->Arg(1)->Arg(3)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
