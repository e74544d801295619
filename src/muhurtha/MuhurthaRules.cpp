// SPDX-License-Identifier: GPL-3.0-or-later
// The tables follow the common Muhurtha rules as the classical manuals give them (Muhurta
// Chintamani and its digests): Rahu periods, visha ghatis, dagdha tithis, Latta offsets and
// the like.
#include "muhurtha/MuhurthaRules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace MuhurthaRules {
namespace {

bool In(int value, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), value) != values.end(); }

// Multiplying a count of ghatis by this gives minutes, the unit of sunrise and clock times here.
constexpr int kGhati = 24;        // minutes
constexpr int kVishaLength = 96;  // four ghatis

}  // namespace

bool GetHariShayan(int tithi, int maas) {
  // Tithis run 1..30 through the month, so month 3 counts from 11 onward, months 4 to 6 count
  // whole, and month 7 counts up to and including 11.
  return (maas == 3 && tithi > 10) || ((maas == 4 || maas == 5 || maas == 6) && tithi >= 1) || (maas == 7 && tithi <= 11);
}

bool GetKharMaas(int sunSign) { return sunSign == 9 || sunSign == 12; }

// The order of the arguments matters: Moon 4 with Sun 6 is listed, but Moon 6 has no row and gives
// false.
bool PaatDoshaTable(int moonNakshatra, int sunNakshatra) {
  switch (moonNakshatra) {
    case 4: return In(sunNakshatra, {6, 7, 11, 14, 19, 24});
    case 5: return In(sunNakshatra, {5, 6, 10, 13, 18, 23});
    case 10: return In(sunNakshatra, {1, 5, 8, 13, 18, 27});
    case 12: return In(sunNakshatra, {3, 6, 11, 12, 16, 25});
    case 13: return In(sunNakshatra, {2, 5, 10, 15, 24, 25});
    case 15: return In(sunNakshatra, {3, 8, 13, 22, 23, 27});
    case 17: return In(sunNakshatra, {1, 6, 11, 20, 21, 25});
    case 19: return In(sunNakshatra, {4, 9, 18, 19, 23, 26});
    case 21: return In(sunNakshatra, {2, 7, 11, 12, 16, 19, 24});
    case 26: return In(sunNakshatra, {2, 11, 12, 16, 19, 24});
    case 27: return In(sunNakshatra, {1, 10, 11, 15, 18, 23});
    default: return false;
  }
}

// The five classes repeat through the month: tithi 8 gives 7 % 5 + 1 = 3, and tithi 15 gives 5
// before 16 starts again at 1.
int TithiClass(int tithi) { return tithi >= 1 && tithi <= 30 ? (tithi - 1) % 5 + 1 : 0; }

bool TithiDayYoga(int nakshatra, int tithi, int weekday, int kind) {
  switch (kind) {
    // The nakshatra plays no part in this kind. Weekday 3 with tithi 8 holds, because tithi 8 is
    // of class 3.
    case 1: {
      const int c = TithiClass(tithi);
      return (weekday == 3 && c == 3) || (weekday == 4 && c == 2) || (weekday == 5 && c == 5) ||
             (weekday == 6 && c == 1) || (weekday == 7 && c == 4);
    }
    // Kinds 10 and 11 use the same weekday and tithi couples and differ in the nakshatras. They
    // compare the tithi itself, not its class, so tithi 17 does not stand in for 2.
    case 10:
      return (weekday == 1 && tithi == 2 && nakshatra == 23) || (weekday == 2 && tithi == 7 && nakshatra == 14) ||
             (weekday == 3 && tithi == 12 && nakshatra == 5);
    case 11:
      return (weekday == 1 && tithi == 2 && In(nakshatra, {3, 7})) ||
             (weekday == 2 && tithi == 7 && In(nakshatra, {12, 16})) ||
             (weekday == 3 && tithi == 12 && In(nakshatra, {21, 26}));
    // The tithi is ignored here; only the weekday's own list of nakshatras decides.
    case 12:
      switch (weekday) {
        case 1: return In(nakshatra, {1, 8, 12, 13, 19, 21, 26});
        case 2: return In(nakshatra, {4, 5, 8, 17, 22});
        case 3: return In(nakshatra, {1, 3, 9, 26});
        case 4: return In(nakshatra, {3, 4, 5, 13, 17});
        case 5: return In(nakshatra, {1, 7, 8, 17, 27});
        case 6: return In(nakshatra, {1, 7, 17, 22, 27});
        case 7: return In(nakshatra, {4, 15, 22});
        default: return false;
      }
    default: return false;
  }
}

bool BhadraCheck(int karana, int tithi, bool morning) {
  if (karana != 7) return false;
  // No tithi is in both lists, so it spoils one half of the day only: tithi 8 holds in the morning
  // and fails later.
  return morning ? In(tithi, {4, 8, 11, 15}) : In(tithi, {18, 22, 25, 29});
}

bool RahuKaalCheck(int weekday, int clockMinutes) {
  // Start of each weekday's period, Sunday first; every period lasts an hour and a half.
  static constexpr int kStarts[7] = {16 * 60 + 30, 7 * 60 + 30, 15 * 60, 12 * 60, 13 * 60 + 30, 10 * 60 + 30, 9 * 60};
  // Must come before the table lookup, which would otherwise read outside the seven entries.
  if (weekday < 1 || weekday > 7) return false;
  const int start = kStarts[weekday - 1];
  // For weekday 1 the period is 990 to 1080 minutes: 16:30 is inside, 18:00 is already outside.
  return clockMinutes >= start && clockMinutes < start + 90;
}

bool VishaGhatiByWeekday(int sunriseMinutes, int weekday, int clockMinutes) {
  static constexpr int kGhatis[7] = {20, 2, 12, 10, 7, 5, 25};
  const int g = weekday >= 1 && weekday <= 7 ? kGhatis[weekday - 1] : 0;
  // With sunrise at 360 and weekday 1, the start is 360 + 24 * 20 = 840, so the window runs from
  // 14:00 to 15:36.
  const int start = sunriseMinutes + kGhati * g;
  return clockMinutes >= start && clockMinutes <= start + kVishaLength;
}

bool VishaGhatiByTithi(double moonLongitude, double sunLongitude, int /*tithi*/, int sunriseMinutes, int clockMinutes) {
  double d = moonLongitude - sunLongitude;
  // One added turn is enough for longitudes within 0..360: Moon 10 and Sun 350 give -340, then 20.
  if (d < 0) d += 360.0;
  if (d > 180.0) d -= 180.0;
  // An elongation of 200 folds to 20 and starts the window 24 * 20 / 60 = 8 minutes after sunrise.
  // The start stays a double, so fractions of a minute count in the comparison.
  const double start = sunriseMinutes + kGhati * d / 60.0;
  return clockMinutes >= start && clockMinutes <= start + kVishaLength;
}

bool TithiDagdhaCheck(int sunSign, int tithi) {
  switch (sunSign) {
    // The two tithis in each row are 15 apart, the same day of either half of the month.
    case 9: case 12: return tithi == 2 || tithi == 17;
    case 2: case 11: return tithi == 4 || tithi == 19;
    case 1: case 4: return tithi == 6 || tithi == 21;
    case 3: case 6: return tithi == 8 || tithi == 23;
    case 5: case 8: return tithi == 10 || tithi == 25;
    case 7: case 10: return tithi == 12 || tithi == 27;
    default: return false;
  }
}

bool EarthSleepingCheck(double sunLongitude) {
  const double x = Functions::WrapDegreeInSign(sunLongitude);
  static constexpr double kRanges[][2] = {{5, 6}, {7, 8}, {9, 11}, {21, 22}, {28, 29}};
  // Ranges include their start and exclude their end: a longitude of 35.5 is 5.5 degrees into its
  // sign and matches, while exactly 6 degrees does not.
  return std::any_of(std::begin(kRanges), std::end(kRanges), [x](const double* r) { return x >= r[0] && x < r[1]; });
}

bool MoonRelationDosha(int natalMoonSign, int momentMoonSign) {
  int d = natalMoonSign - momentMoonSign;
  // Brings the difference into 0..11 for signs 1..12: natal 3 and moment 9 give -6, then 6, which
  // holds.
  if (d < 0) d += 12;
  return d == 6 || d == 8;
}

bool TaraIsGood(int natalNakshatra, int momentNakshatra) {
  // The count includes the natal nakshatra itself, so an equal pair counts 1, which is not good.
  int d = momentNakshatra - natalNakshatra + 1;
  if (d <= 0) d += 27;
  // Remainder 0 is the ninth tara. Natal 25 and moment 3 give -21, then 6 after adding 27, which
  // is good.
  return In(d % 9, {0, 2, 4, 6, 8});
}

bool LagnaShuddhiDosha(const clsPlanets& chart) {
  const struct {
    int body;
    std::initializer_list<int> houses;
  } afflictions[] = {{1, {1, 7}},       {7, {1, 6, 7, 8, 12}}, {4, {1, 7, 8, 10}}, {2, {7, 8}}, {5, {7, 8}},
                     {3, {3, 6, 7, 8}}, {6, {1, 7, 12}},       {8, {1, 7}},        {9, {1, 7}}};
  // One listed placement is enough, so the first match ends the search.
  for (const auto& a : afflictions) {
    if (In(chart.PlanetHouse(a.body), a.houses)) return true;
  }
  const std::optional<int> lord = clsPlanets::FindRashiLordNo(chart.PlanetRashiNum(0));
  // An empty lord adds no affliction, and the test of the optional must stay ahead of the
  // dereference.
  return lord && In(chart.PlanetHouse(*lord), {1, 7});
}

bool LattaKick(int nakshatra, int kicker, int offset) {
  // The kicker's own nakshatra counts as 1, hence the -1: kicker 20 with offset 12 gives 31, which
  // wraps to 4.
  return static_cast<int>(Functions::WrapTo(kicker + offset - 1, 27)) == nakshatra;
}

bool LattaDosha(const clsPlanets& chart, int nakshatra) {
  // Each row is a body number and its offset. Body 7 is left out because its kick depends on its
  // longitude as well.
  static constexpr int kKicks[][2] = {{1, 12}, {6, 8}, {5, 6}, {4, 3}, {2, -7}, {8, -9}, {3, -5}};
  for (const auto& kick : kKicks) {
    if (LattaKick(nakshatra, chart.NakOf(kick[0]), kick[1])) return true;
  }
  // A missing longitude is replaced by 360, which fails the comparison, so body 7 then does not
  // kick.
  return chart.PlanetLongi(7).value_or(360.0) <= 180.0 && LattaKick(nakshatra, chart.NakOf(7), -22);
}

bool KrantiSamyaCheck(int sunSign, int moonSign) {
  static constexpr int kPairs[][2] = {{1, 5}, {2, 10}, {7, 11}, {6, 12}, {4, 8}, {3, 9}};
  return std::any_of(std::begin(kPairs), std::end(kPairs), [&](const int* p) {
    // Order does not matter, and both bodies in the same sign of a pair also match: 1 with 5, 5
    // with 1 and 1 with 1 all hold.
    return (sunSign == p[0] || sunSign == p[1]) && (moonSign == p[0] || moonSign == p[1]);
  });
}

bool YutiDoshaCheck(const clsPlanets& chart) {
  static constexpr int kBodies[] = {1, 4, 6, 8, 9, 3};
  const int moon = chart.Nakshatra();
  return std::any_of(std::begin(kBodies), std::end(kBodies), [&](int b) { return chart.NakOf(b) == moon; });
}

bool JamitraDoshaCheck(const clsPlanets& chart) {
  // Counting the Lagna's own sign as the first, the ninth is 8 further on: Lagna 6 gives 14, which
  // wraps to 2.
  const int target = Functions::WrapSign(chart.PlanetRashiNum(0) + 8);
  for (int body = 1; body <= 9; ++body) {
    if (chart.PlanetRashiNum(body) == target) return true;
  }
  return false;
}

bool UpagrahaDoshaCheck(int sunNakshatra, int moonNakshatra) {
  // The Sun's nakshatra counts as 1. Sun 25 and Moon 2 give -22, which wraps to 5, a listed count.
  const int c = Functions::WrapNakshatra(moonNakshatra - sunNakshatra + 1);
  return In(c, {5, 7, 8, 10, 14, 15, 19, 21, 22, 23, 24, 25});
}

int ClockMinutes(double hoursDotMinutes) {
  // The minutes are the digits written after the point, so 6.5 reads as 06:50.
  const double minutes = std::round(Functions::DecimalPartText(hoursDotMinutes).toDouble() * 100.0);
  // Minutes are not checked here: 6.75 gives 435, the same as 7.15. IsClockTime tells such input
  // apart.
  return static_cast<int>(std::trunc(hoursDotMinutes)) * 60 + static_cast<int>(minutes);
}

bool IsClockTime(double hoursDotMinutes) {
  // Finiteness is tested first, since casting a NaN or an infinity to int is undefined.
  if (!std::isfinite(hoursDotMinutes) || hoursDotMinutes < 0 || hoursDotMinutes >= 24) return false;
  // Taking the whole hours off again leaves the minutes as written: 6.75 leaves 75 and is refused.
  const int minutes = ClockMinutes(hoursDotMinutes) - static_cast<int>(std::trunc(hoursDotMinutes)) * 60;
  return minutes < 60;
}

}  // namespace MuhurthaRules
