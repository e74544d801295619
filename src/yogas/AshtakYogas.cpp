// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/AshtakYogas.h"

#include <cstdlib>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/YogaFacts.h"

namespace CheckYogas {

namespace {

enum AshtakYoga { kDamaruka, kKaahala, kVeenna, kSarvanga, kKotiswara };

int GroupTotal(const clsPlanets& chart, std::initializer_list<int> signs) {
  int total = 0;
  for (int sign : signs) total += chart.AshTotal(sign);
  return total;
}

}  // namespace

void ReportGroupYogas(int a, int b, int c, YogaSink& sink) {
  if (a > b && c > b) sink.Report(kAshtakYogaKeys[kDamaruka]);
  if (a < b && b < c) sink.Report(kAshtakYogaKeys[kKaahala]);
  if (a > b && b > c) sink.Report(kAshtakYogaKeys[kVeenna]);
  const int ab = std::abs(a - b);
  const int cb = std::abs(c - b);
  if (ab == 0 || (ab == 1 && cb == 0) || cb == 1) sink.Report(kAshtakYogaKeys[kSarvanga]);
}

void CheckAshtakYogas(clsPlanets& chart, YogaSink& sink) {
  chart.AshTable();
  ReportGroupYogas(GroupTotal(chart, {12, 1, 2, 3}), GroupTotal(chart, {4, 5, 6, 7}), GroupTotal(chart, {8, 9, 10, 11}),
                   sink);

  // Kotiswara reads the Moon's own table, which AshTable has just built from the same
  // contributions. Its kendra test takes the signs by ConvertRashiNum, so a body on an exact
  // multiple of 30 counts in the sign before.
  const double moon = chart.ConvertRashiNum(Longitude(chart, 7));
  const double lagna = chart.ConvertRashiNum(Longitude(chart, 0));
  const bool moonInKendra = moon == lagna || moon == Functions::WrapSign(lagna + 3) ||
                            moon == Functions::WrapSign(lagna + 6) || moon == Functions::WrapSign(lagna + 9);
  for (int sign = 1; sign <= 12; ++sign) {
    if (chart.AshVarga(7, sign) == 8 && moonInKendra) {
      sink.Report(kAshtakYogaKeys[kKotiswara]);
      break;
    }
  }
}

}  // namespace CheckYogas
