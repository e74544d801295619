// SPDX-License-Identifier: GPL-3.0-or-later
// The day of birth: sunrise and sunset at the birth place, the lengths of day and night,
// and the horas, chogadiyas, Rahu Kaal and eighths of the day.
#include <cmath>

#include "engine/DayDivisions.h"
#include "engine/Functions.h"
#include "engine/gochara.h"
#include "engine/planets.h"
#include "platform/Numeric.h"

namespace {

// The first hora type, day chogadiya and night chogadiya of each weekday, Sunday first.
constexpr int kFirstHora[7] = {1, 4, 7, 3, 6, 2, 5};
constexpr int kFirstDayChogadiya[7] = {1, 4, 7, 3, 6, 2, 5};
constexpr int kFirstNightChogadiya[7] = {6, 2, 5, 1, 4, 7, 3};

// The heads of the chogadiya names, by type.
const char* const kChogadiyaHead[7] = {"Udveg", "Chara", "Laabh", "Amrit", "Kaal", "Shubh", "Rog"};

bool IsWeekday(int weekday) { return weekday >= 1 && weekday <= 7; }

// A searched clock time ("hh.mm") as the number the members keep.
double ClockNumber(const QString& text) { return Numeric::NumberFromText(text); }

// 1 for the Sun's hora, 7 for the Moon's: odd signs give their first half to the Sun.
int HoraOf(int sign, double degreeInSign) {
  const bool firstHalf = degreeInSign <= 15.0;
  if (sign % 2 == 1) return firstHalf ? 1 : 7;
  return firstHalf ? 7 : 1;
}

}  // namespace

// ---- Work charts ----

std::unique_ptr<clsPlanets> clsPlanets::MakeWorkChart() const { return MakeWorkChart(ephemeris_); }

std::unique_ptr<clsPlanets> clsPlanets::MakeWorkChart(const Ephemeris& ephemeris) const {
  auto work = std::make_unique<clsPlanets>(settings_, messages_, &ephemeris);
  work->textDb_ = textDb_;
  return work;
}

// ---- Sunrise, sunset, day and night ----

void clsPlanets::ForgetTimeOfDay() const {
  sunRise_.reset();
  sunSet_.reset();
  nightLength_.reset();
  previousSunSet_.reset();
}

void clsPlanets::ForgetTimeAndUpagrahas() const {
  ForgetTimeOfDay();
  for (auto& value : upagrahas_) value.reset();
}

double clsPlanets::SunRiseTime() const {
  if (!sunRise_) sunRise_ = ClockNumber(Functions::FindSunRise(*this, 0));
  return *sunRise_;
}

double clsPlanets::SunSetTime() const {
  if (!sunSet_) {
    const std::unique_ptr<clsPlanets> work = MakeWorkChart();
    CopySettingTo(*work);
    const double opposite = Functions::WrapDegrees(work->LongitudeOfRecord(1) + 180.0);
    clsGochara search;
    sunSet_ = ClockNumber(search.Moment(0, opposite, 9.0, *work).GetBirthTime());
  }
  return *sunSet_;
}

double clsPlanets::PreviousSunSet() const {
  if (!previousSunSet_) previousSunSet_ = ClockNumber(Functions::FindSunSet(*this, -1));
  return *previousSunSet_;
}

double clsPlanets::BirthClock() const {
  const ChartMoment zone = ChartZoneTime();
  return ClockNumber(Functions::PadTwoDigits(zone.hour) + u'.' + Functions::PadTwoDigits(zone.minutes));
}

bool clsPlanets::DayBirth() const { return DayDivisions::IsDaytime(BirthClock(), SunRiseTime(), SunSetTime()); }

bool clsPlanets::CheckIfDay() const {
  const double sun = LysPlnt(1);
  const double lagna = LysPlnt(0);
  const double end = Functions::WrapDegrees(sun + 180.5);
  if (end > sun) return sun < lagna && lagna < end;
  return lagna > sun || lagna < end;
}

double clsPlanets::DayDuration() const { return MinToDec(SunSetTime()) - MinToDec(SunRiseTime()); }

double clsPlanets::NightDuration() const {
  if (!nightLength_) {
    // The Vedic day runs from sunrise to sunrise: before noon the birth's night began the
    // evening before; from noon on it begins this evening.
    if (ChartZoneTime().hour >= 12) {
      const double nextRise = ClockNumber(Functions::FindSunRise(*this, 1));
      nightLength_ = std::fabs(24.0 + MinToDec(nextRise) - MinToDec(SunSetTime()));
    } else {
      nightLength_ = std::fabs(24.0 + MinToDec(SunRiseTime()) - MinToDec(PreviousSunSet()));
    }
  }
  return *nightLength_;
}

// ---- Horas ----

int clsPlanets::CheckHora(int body) const {
  const int sign = Sign(body);
  if (sign < 1 || sign > 12) return 0;
  return HoraOf(sign, Functions::WrapDegreeInSign(LysPlnt(body)));
}

int clsPlanets::HoraLord(int body) const { return HoraOf(Sign(body), KrishAmsha(body)); }

int clsPlanets::GetDayHora(int weekday) { return IsWeekday(weekday) ? weekday : 0; }

double clsPlanets::GetHoraStart(int n) const {
  return DayDivisions(MinToDec(SunRiseTime()), MinToDec(SunSetTime())).HoraStart(n);
}

int clsPlanets::GetHoraType(int n, int weekday) {
  if (!IsWeekday(weekday)) return 0;
  return Functions::WrapWeekDay(kFirstHora[weekday - 1] + n - 1);
}

QString clsPlanets::GetHoraName(int type) {
  if (type < 1 || type > 7) return QString();
  return GetHeadValue(1, type, "Hora").ToText();
}

// ---- Chogadiyas, Rahu Kaal and the eighths of the day ----

int clsPlanets::GetChogadiyaType(int n, int weekday) {
  if (!IsWeekday(weekday) || n < 1 || n > 16) return 0;
  // By day the types run on by one, by night by five.
  if (n <= 8) return Functions::WrapWeekDay(kFirstDayChogadiya[weekday - 1] + n - 1);
  return Functions::WrapWeekDay(kFirstNightChogadiya[weekday - 1] + 5 * (n - 9));
}

double clsPlanets::GetChogadiyaStart(int n) const {
  if (n < 1 || n > 16) return 0;
  return DayDivisions(MinToDec(SunRiseTime()), MinToDec(SunSetTime())).ChogadiyaStart(n);
}

double clsPlanets::GetChogadiyaSpan(int n) const {
  if (n < 1 || n > 16) return 0;
  return DayDivisions(MinToDec(SunRiseTime()), MinToDec(SunSetTime())).ChogadiyaSpan(n);
}

QString clsPlanets::GetChowGadiyaName(int type) {
  const LookupKey head = type >= 1 && type <= 7 ? LookupKey(kChogadiyaHead[type - 1]) : LookupKey(QString());
  return GetHeadValue(1, head, "Chowgadiya").ToText();
}

double clsPlanets::GetRahuKaalStartToday() const {
  const int part = DayDivisions::RahuKaalPart(ChartZoneTime().Date().Weekday());
  return DayDivisions(MinToDec(SunRiseTime()), MinToDec(SunSetTime())).EighthStart(part);
}

double clsPlanets::GetRahuKaalSpanToday() const { return GetMuhurthaLength(); }

double clsPlanets::GetEvilMuhurthaStart(int period) const {
  const int part = DayDivisions::EvilPeriodPart(period, ChartZoneTime().Date().Weekday());
  return DayDivisions(MinToDec(SunRiseTime()), MinToDec(SunSetTime())).EighthStart(part);
}

double clsPlanets::GetMuhurthaLength() const {
  return DayDivisions(MinToDec(SunRiseTime()), MinToDec(SunSetTime())).Eighth();
}
