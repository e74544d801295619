// SPDX-License-Identifier: GPL-3.0-or-later
// How long casting one chart takes, and how much of it is the ephemeris.
#include <benchmark/benchmark.h>

#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "platform/SwissEphemeris.h"
#include "support/Births.h"

namespace {

const Birth kMorningBirth{.day = 15, .month = 8, .year = 1987, .hour = 6, .minutes = 45, .gmt = QStringLiteral("5.5")};

void BM_Calculate(benchmark::State& state) {
  MemorySettingsStore settings;
  settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QString::number(state.range(0)));
  RecordingMessageSink messages;
  clsPlanets chart(settings, messages);
  FillBirth(chart.Person(), kMorningBirth);
  for (auto _ : state) {
    chart.Calculate();
    benchmark::DoNotOptimize(chart.LysPlnt(7));
  }
}
BENCHMARK(BM_Calculate)->Arg(1)->Arg(3)->Arg(15)->Unit(benchmark::kMicrosecond);

// The library calls a calculation makes: 24 positions, the houses and the sidereal values.
void BM_EphemerisCallsOfOneChart(benchmark::State& state) {
  const SwissEphemeris eph;
  const double jd = eph.JulianDay(1987, 8, 15, 1.25);
  for (auto _ : state) {
    const double et = jd + eph.DeltaT(jd);
    double sum = 0;
    for (int hour = 0; hour < 2; ++hour) {
      for (int body = Ephemeris::Sun; body <= Ephemeris::MeanNode; ++body) {
        sum += eph.Calculate(et + hour / 24.0, body).longitude;
      }
    }
    sum += eph.CalculateHouses(jd, 28.6, 77.2, 'P').cusps[1];
    eph.SetSiderealMode(Ephemeris::Krishnamurti);
    sum += eph.Ayanamsha(jd) + eph.SiderealTime(jd);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EphemerisCallsOfOneChart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
