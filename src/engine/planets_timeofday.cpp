// SPDX-License-Identifier: GPL-3.0-or-later
// The day of birth: sunrise and sunset at the birth place, the lengths of day and night,
// and the horas, chogadiyas, Rahu Kaal and eighths of the day.
//
// The polar day and the polar night: where the Sun neither rises nor sets on a date, that
// date's day is reckoned from 6:00 to 18:00 local mean time at the place, as if the Sun
// rose at 6:00 and set at 18:00 by the mean Sun of the place's own meridian. Every
// reckoning that needs a sunrise or a sunset (the horas, the Kaala bala, the day or night
// of birth, the weekday that begins at sunrise, the ghatikas, the Muhurtha) takes these two
// times, and the pages say in words that the Sun does not rise or set there.
#include <algorithm>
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

constexpr double kRadian = 3.14159265358979323846 / 180.0;
// Minutes of the clock between where a sunrise search that did not arrive ended and the
// Sun's crossing of the horizon beyond which the search is taken to have missed.
constexpr double kSearchMiss = 5.0;
// The latitude of the polar circles, 90 degrees less the obliquity, near enough for them all.
constexpr double kPolarCircle = 66.56;

// A searched clock time ("hh.mm") as the number the members keep.
double ClockNumber(const QString& text) { return Numeric::NumberFromText(text); }

// Hours of the clock, of any day, as the searches write a time of day: "hh.mm", to the
// nearest minute.
QString ClockText(double hours) {
  long minutes = std::lround(hours * 60.0) % 1440;
  if (minutes < 0) minutes += 1440;
  return Functions::PadTwoDigits(static_cast<int>(minutes / 60)) + u'.' +
         Functions::PadTwoDigits(static_cast<int>(minutes % 60));
}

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

clsPlanets::SunPath clsPlanets::SunPathOfDate() const {
  clsPerson noon;
  CopyRecordTo(noon);
  noon.setHour(12);
  noon.setMinutes(0);
  const Moments moments = TimeOf(noon);
  const double declination = std::asin(std::sin(ObliquityAt(Centuries(moments.ut)) * kRadian) *
                                       std::sin(TropicalAt(1, moments.ut, moments.ut.Hours()) * kRadian)) /
                             kRadian;
  // The point of the ecliptic meets the horizon only while its declination is less than the
  // colatitude: beyond that it circles above the pole, or never comes up.
  const double latitude = NorthLatitude();
  if (std::fabs(declination) + std::fabs(latitude) < 90.0) return SunPath::RisesAndSets;
  return (declination > 0) == (latitude > 0) ? SunPath::AboveAllDay : SunPath::BelowAllDay;
}

QString clsPlanets::ClockOfMeanSolarHour(double hours) const {
  // Local mean time runs ahead of Greenwich by the east longitude, the zone clock by the
  // zone difference.
  return ClockText(hours - EastLongitude() / 15.0 + NumberField("GMTDIFF", person_.GMTDIFF()));
}

QString clsPlanets::SunHorizonClock(bool setting) const {
  if (!SunRisesAndSets()) return ClockOfMeanSolarHour(setting ? 18.0 : 6.0);
  const double sun = LongitudeOfRecord(1);
  const double wanted = setting ? Functions::WrapDegrees(sun + 180.0) : sun;
  clsGochara search;
  const QString reached = search.Moment(0, wanted, 9.0, *this).GetBirthTime();
  // Inside the polar circles a search that ended far off lost the Sun where the Lagna races
  // through a sign in minutes, or crawls near the north or south point; one that stopped just
  // short of its 9 arc-minutes is a minute or two off and stands. Elsewhere the search stands.
  if (std::fabs(NorthLatitude()) < kPolarCircle) return reached;
  if (std::fabs(Functions::ShortArc(search.GoPlanets->LongitudeOfRecord(0) - wanted)) * 60.0 <= 9.0) return reached;
  const QString crossing = ClockText(SunCrossingHours(setting));
  const double hours = MinToDec(ClockNumber(reached)) - MinToDec(ClockNumber(crossing));
  const double gap = std::fabs(std::remainder(60.0 * hours, 1440.0));
  return gap <= kSearchMiss ? reached : crossing;
}

double clsPlanets::SunCrossingHours(bool setting) const {
  clsPerson start;
  CopyRecordTo(start);
  start.setHour(0);
  start.setMinutes(0);
  start.setseconds(0);
  const double latitude = NorthLatitude() * kRadian;
  // From local noon, where the Sun culminates, back or on by its half day arc, until the
  // moment settles.
  double minutes = (12.0 - EastLongitude() / 15.0 + NumberField("GMTDIFF", person_.GMTDIFF())) * 60.0;
  for (int pass = 0; pass < 4; ++pass) {
    clsPerson at = start;
    at.AddMinutes(minutes);
    const Moments moments = TimeOf(at);
    const double sun = TropicalAt(1, moments.ut, moments.ut.Hours()) * kRadian;
    const double obliquity = ObliquityAt(Centuries(moments.ut)) * kRadian;
    const double rightAscension = std::atan2(std::sin(sun) * std::cos(obliquity), std::cos(sun)) / kRadian;
    const double declination = std::asin(std::sin(obliquity) * std::sin(sun));
    const double halfArc =
        std::acos(std::clamp(-std::tan(latitude) * std::tan(declination), -1.0, 1.0)) / kRadian;
    const double target = rightAscension + (setting ? halfArc : -halfArc);
    const double gap = std::remainder(target - 15.0 * LocalSiderealTime(moments.ut), 360.0);
    // Sidereal degrees to minutes of the clock.
    minutes += gap * 4.0 / 1.0027379093;
  }
  return minutes / 60.0;
}

double clsPlanets::SunSetTime() const {
  if (!sunSet_) {
    const std::unique_ptr<clsPlanets> work = MakeWorkChart();
    CopySettingTo(*work);
    sunSet_ = ClockNumber(work->SunHorizonClock(true));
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
