// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SaturnIngress.h"

#include <QString>
#include <cmath>

#include "engine/ChartMoment.h"
#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Ephemeris.h"

namespace {

constexpr long long kMinutesPerDay = 1440;

ChartMoment MomentOf(OleDate d) {
  ChartMoment m;
  m.year = d.Year();
  m.month = d.Month();
  m.day = d.Day();
  m.hour = d.Hour();
  m.minutes = d.Minute();
  return m;
}

OleDate AtMinute(long long minute) { return OleDate(static_cast<double>(minute) / kMinutesPerDay); }

long long MinuteOf(OleDate d) { return std::llround(d.Days() * kMinutesPerDay); }

int SignOf(double longitude) { return static_cast<int>(std::floor(longitude / 30.0)) + 1; }

}  // namespace

SaturnIngress::SaturnIngress(const Ephemeris& ephemeris, int ayanType, int zoneMinutes)
    : ephemeris_(ephemeris), ayanType_(ayanType), zoneMinutes_(zoneMinutes) {}

double SaturnIngress::Longitude(OleDate zoneMoment) const { return LongitudeAtMinute(MinuteOf(zoneMoment)); }

double SaturnIngress::LongitudeAtMinute(long long minute) const {
  // The same steps as a chart cast for that clock time: UT from the zone time, the body at
  // UT plus delta T, then the ayanamsha of the type subtracted.
  const OleDate zoneMoment = AtMinute(minute);
  const ChartMoment zone = MomentOf(zoneMoment);
  const ChartMoment ut = MomentOf(AtMinute(minute - zoneMinutes_));
  const double jd = ephemeris_.JulianDay(ut.year, ut.month, ut.day, ut.Hours());
  const Ephemeris::Position p = ephemeris_.Calculate(jd + ephemeris_.DeltaT(jd), Ephemeris::Saturn);
  const double ayanamsha = clsPlanets::AyanamshaAt(ayanType_, ut, zone, ephemeris_).value_or(0.0);
  return Functions::WrapLongitude(Functions::WrapLongitude(p.longitude) - ayanamsha);
}

int SaturnIngress::SignAtMinute(long long minute) const { return SignOf(LongitudeAtMinute(minute)); }

std::vector<SaturnEntry> SaturnIngress::Entries(int firstYear, int lastYear) const {
  // A day early, so that an entry in the first minutes of 1 January is seen as a change.
  const long long firstDay = MinuteOf(OleDate::FromParts(firstYear, 1, 1)) / kMinutesPerDay - 1;
  const long long end = MinuteOf(OleDate::FromParts(lastYear + 1, 1, 1));

  std::vector<SaturnEntry> all;
  long long minute = firstDay * kMinutesPerDay;
  int sign = SignAtMinute(minute);
  // Go on past the end until the last entry has its exit.
  while (all.empty() || MinuteOf(all.back().entered) < end) {
    const long long next = minute + kMinutesPerDay;
    const int nextSign = SignAtMinute(next);
    long long from = minute;
    while (sign != nextSign) {
      // The first minute after `from` in another sign: `from` is in `sign`, `next` is not.
      long long lo = from;
      long long hi = next;
      while (hi - lo > 1) {
        const long long mid = lo + (hi - lo) / 2;
        (SignAtMinute(mid) == sign ? lo : hi) = mid;
      }
      SaturnEntry e;
      e.longitude = LongitudeAtMinute(hi);
      e.sign = SignOf(e.longitude);
      e.entered = AtMinute(hi);
      if (!all.empty()) all.back().left = e.entered;
      all.push_back(e);
      sign = e.sign;
      from = hi;
    }
    minute = next;
  }

  std::vector<SaturnEntry> entries;
  for (const SaturnEntry& e : all) {
    const int year = e.entered.Year();
    if (year >= firstYear && year <= lastYear) entries.push_back(e);
  }
  return entries;
}
