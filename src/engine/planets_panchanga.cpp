// SPDX-License-Identifier: GPL-3.0-or-later
// The panchanga of the chart's moment (tithi, pada, yoga, karana, weekday lord) and the
// calendar facts that go with it.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"

namespace {

constexpr double kNakshatraSpan = 360.0 / 27.0;
// Pada bounds within a nakshatra as the tables write them (not 10/3 and 20/3: a Moon a
// hair past a third of the span still counts as the first pada).
constexpr double kPadaBounds[] = {3.33333333333, 6.6666667, 10.0};
// Abhijit, the 28th nakshatra, inside the ends of the 21st and 22nd.
constexpr double kAbhijitFrom = 276.4;
constexpr double kAbhijitTo = 280.54;
// The fixed karanas take the last 18 degrees of elongation and the first 6.
constexpr double kFixedKaranasFrom = 342.0;

// The lord of each weekday, Sunday first, as chart body numbers.
constexpr int kWeekdayLords[] = {1, 7, 4, 2, 5, 3, 6};

// The Vikrami calendar's leap window: counted in hours from 3 July 2004 00:00, the first 58
// days of every 1034 still belong to the month before.
constexpr int64_t kLeapCycleHours = 24816;
constexpr int64_t kLeapWindowHours = 1392;

// Karana 1..7 of the movable cycle at an elongation in [6, 342): eight rounds of seven
// karanas of 6 degrees each. The elongation that begins a round begins its first karana.
int MovableKarana(double e) {
  double w = (e - 6.0) / 6.0;
  w -= 7.0 * std::floor(w / 7.0);
  return 1 + static_cast<int>(std::floor(w));
}

struct SunSignRange {
  int fromMonth, fromDay;  // first day of the sign
  const char* head;        // the text row's head
};
// Western sun signs by the date they begin; each runs to the day before the next one.
constexpr SunSignRange kSunSigns[] = {
    {3, 21, "ARIES"}, {4, 21, "Taurus"},  {5, 22, "Gemini"},      {6, 22, "Cancer"},
    {7, 23, "Leo"},   {8, 24, "Virgo"},   {9, 24, "Libra"},       {10, 24, "Scorpio"},
    {11, 23, "Sagittarius"}, {12, 22, "Capricorn"}, {1, 21, "Aquarius"}, {2, 20, "Pisces"},
};

// 1..12 from Aries, or 0 for a month outside 1..12.
int SunSignOf(int day, int month) {
  for (int n = 0; n < 12; ++n) {
    const SunSignRange& begins = kSunSigns[n];
    const SunSignRange& next = kSunSigns[(n + 1) % 12];
    if ((month == begins.fromMonth && day >= begins.fromDay) || (month == next.fromMonth && day < next.fromDay)) {
      return n + 1;
    }
  }
  return 0;
}

}  // namespace

void clsPlanets::CalcPanchangaNumbers() {
  const double s = LysPlnt(1);
  const double m = LysPlnt(7);

  double x = (m - s) / 12.0;
  if (x < 0) x += 30.0;
  tithi_ = std::floor(x) + 1.0;

  const double inNakshatra = Functions::WrapTo(m, kNakshatraSpan);
  pada_ = 4;
  for (int q = 0; q < 3; ++q) {
    if (inNakshatra <= kPadaBounds[q]) {
      pada_ = q + 1;
      break;
    }
  }

  yoga_ = std::floor((s + m) * 3.0 / 40.0) + 1.0;
  if (yoga_ > 27) yoga_ -= 27;
}

// ---- Tithi ----

QString clsPlanets::TithiName() {
  return GetTextBetween(QStringLiteral("CNVT"), static_cast<int>(std::ceil(tithi_)), "Tithi").ToText();
}

int clsPlanets::TithiShuklaKrishna(int tithi) { return tithi <= 15 ? 1 : 2; }

double clsPlanets::TithiValue() const {
  const double d = LysPlnt(7) - LysPlnt(1);
  return d >= 0 ? d : d + 360.0;
}

int clsPlanets::GetTithiType(int tithi) {
  if (tithi < 1 || tithi > 30) return 0;
  const int r = tithi % 5;
  return r == 0 ? 1 : r;
}

// ---- Yoga ----

QString clsPlanets::YogaName() {
  return GetTextBetween(QStringLiteral("CNVT"), static_cast<int>(yoga_), "Yoga").ToText();
}

int clsPlanets::YogaNumber() const { return Numeric::ToInt32(yoga_); }

QString clsPlanets::FindYoga(const LookupKey& yoga) { return GetHeadValue(1, yoga, "Yoga").ToText(); }

// ---- Karana ----

double clsPlanets::Elongation() const { return Functions::WrapLongitude(LysPlnt(7) - LysPlnt(1)); }

int clsPlanets::KaranaForName() const {
  // The name counts an elongation of exactly 6 with the fixed karana before it.
  const double e = Elongation();
  if (e <= 6) return 11;
  if (e < kFixedKaranasFrom) return MovableKarana(e);
  if (e <= 348) return 8;
  if (e <= 354) return 9;
  return 10;
}

QString clsPlanets::KaranName() { return GetTextBetween(QStringLiteral("CNVT"), KaranaForName(), "KARAN").ToText(); }

int clsPlanets::KaranNumber() const {
  const double e = Elongation();
  if (e < 6) return 11;
  if (e < kFixedKaranasFrom) return MovableKarana(e);
  if (e <= 348) return 8;
  if (e <= 354) return 9;
  return 10;
}

// ---- Weekday ----

int clsPlanets::WeekDayLord() const { return kWeekdayLords[ChartZoneTime().Date().Weekday() - 1]; }

std::optional<int> clsPlanets::WeekDayLordOfDay(int weekday) {
  if (weekday < 1 || weekday > 7) return std::nullopt;
  return kWeekdayLords[weekday - 1];
}

int clsPlanets::WeekDayLordFromDay(int weekday) { return WeekDayLordOfDay(weekday).value_or(0); }

// ---- Months and signs ----

int clsPlanets::VikramiMonth(double sunLongitude, OleDate date) {
  // Solar months follow the Sun through the signs; 360 closes the last one.
  if (!(sunLongitude >= 0 && sunLongitude <= 360)) return 0;
  int month = sunLongitude >= 360 ? 12 : static_cast<int>(std::floor(sunLongitude / 30.0)) + 1;
  const int64_t hours = OleDate::HoursBetween(OleDate::FromParts(2004, 7, 3), date);
  int64_t r = hours % kLeapCycleHours;
  if (r < 0) r += kLeapCycleHours;
  if (r <= kLeapWindowHours) month = month == 1 ? 12 : month - 1;
  return month;
}

QString clsPlanets::GetVikramiMonth(int month) {
  return GetTextBetween(QStringLiteral("cnvt"), month, "IndianMonths").ToText();
}

QString clsPlanets::FindSunSign() {
  const ChartMoment zone = ChartZoneTime();
  const int sign = SunSignOf(zone.day, zone.month);
  if (sign == 0) return QString();
  return GetTextBetween(QStringLiteral("CNVT"), kSunSigns[sign - 1].head, "SunSign").ToText();
}

QString clsPlanets::FindSunSignEng() {
  const ChartMoment zone = ChartZoneTime();
  const int sign = SunSignOf(zone.day, zone.month);
  return sign == 0 ? QString() : SunSignEngByNumber(sign);
}

QString clsPlanets::SunSignEngByNumber(int sign) { return GetHeadValue(1, sign, "SunSignEngNum").ToText(); }

// ---- Nakshatras and signs ----

int clsPlanets::GetTaraNum(int fromNakshatra, int toNakshatra) {
  const int c = Functions::WrapNakshatra(toNakshatra - fromNakshatra + 1);
  const int r = c % 9;
  return r == 0 ? 9 : r;
}

int clsPlanets::Nak28GetNakshatra() const {
  const double m = LysPlnt(7);
  if (m >= kAbhijitFrom && m <= kAbhijitTo) return 28;
  return static_cast<int>(std::floor(m / kNakshatraSpan)) + 1;
}

int clsPlanets::GetRashiElement(int sign) {
  if (sign < 1 || sign > 12) return 0;
  return (sign - 1) % 4 + 1;
}
