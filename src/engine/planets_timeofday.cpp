// SPDX-License-Identifier: GPL-3.0-or-later
// The day of birth: sunrise and sunset at the birth place, the lengths of day and night,
// and the horas, chogadiyas, Rahu Kaal and eighths of the day.
//
// Sunrise and sunset are the ephemeris' own crossings of the horizon by the centre of the
// Sun, taken on the ecliptic, without refraction: the moments the Lagna meets the Sun and
// the point opposite it. A date's day runs from the Sun's first rising on that zone date to
// its first setting after it.
//
// Where the Sun's centre does not rise and then set within a date, that date's day is
// reckoned from 6:00 to 18:00 local mean time at the place, as if the mean Sun of the
// place's own meridian rose at 6:00 and set at 18:00. That is the polar day and the polar
// night, when the Sun does not cross the horizon at all, and also the few dates at their
// edges on which it crosses but its day does not fit between midnight and midnight: it sets
// without having risen that date, rises and does not set again before midnight, or sets
// just after midnight and rises again. One rule for all of them keeps every day of the clock
// a day that begins before it ends. Every reckoning that needs a sunrise or a sunset (the
// horas, the Kaala bala, the day or night of birth, the weekday that begins at sunrise, the
// ghatikas, the upagrahas, the Muhurtha) takes these two times, and the pages say in words
// that the Sun's centre does not rise and set there that day.
#include <algorithm>
#include <cmath>

#include "engine/DayDivisions.h"
#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Ephemeris.h"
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

// Hours brought into [0, 24).
double DayHours(double hours) {
  const double h = std::fmod(hours, 24.0);
  return h < 0 ? h + 24.0 : h;
}

// An hour of local mean time at a meridian (degrees east) on a zone clock (hours east of
// Greenwich): local mean time runs ahead of Greenwich by the east longitude, the zone clock
// by the zone difference.
double MeanTimeOnTheClock(double hour, double eastLongitude, double zone) {
  return DayHours(hour - eastLongitude / 15.0 + zone);
}

// A searched clock time ("hh.mm") as the number the members keep.
double ClockNumber(const QString& text) { return Numeric::NumberFromText(text); }

// Hours of the clock, of any day, as the searches write a time of day: "hh.mm", to the
// nearest minute.
QString ClockText(double hours) {
  long minutes = std::lround(hours * 60.0);
  // A moment in the last half minute of its day stays on that day's clock: a sunset at
  // 23:59:40 reads 23.59, never 00.00 before its own sunrise.
  if (hours >= 0.0 && hours < 24.0) minutes = std::min(minutes, 1439L);
  minutes %= 1440;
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
  riseHours_.reset();
  setHours_.reset();
  sunDay_.reset();
  birthDay_.reset();
}

void clsPlanets::ForgetTimeAndUpagrahas() const {
  ForgetTimeOfDay();
  for (auto& value : upagrahas_) value.reset();
}

double clsPlanets::SunRiseHours() const {
  if (!riseHours_) {
    if (!sunDay_) sunDay_ = SunDayOfDate(0);
    riseHours_ = sunDay_->rise;
  }
  return *riseHours_;
}

double clsPlanets::SunSetHours() const {
  if (!setHours_) {
    if (!sunDay_) sunDay_ = SunDayOfDate(0);
    setHours_ = sunDay_->set;
  }
  return *setHours_;
}

double clsPlanets::SunRiseTime() const {
  if (!sunRise_) sunRise_ = ClockNumber(ClockText(SunRiseHours()));
  return *sunRise_;
}

double clsPlanets::SunSetTime() const {
  if (!sunSet_) sunSet_ = ClockNumber(ClockText(SunSetHours()));
  return *sunSet_;
}

clsPlanets::SunPath clsPlanets::SunPathOfDate() const {
  if (!sunDay_) sunDay_ = SunDayOfDate(0);
  return sunDay_->path;
}

clsPlanets::SunDay clsPlanets::SunDayOfDate(int days) const {
  clsPerson date;
  CopyRecordTo(date);
  if (days != 0) date.AddDays(days);
  const double zone = NumberField("GMTDIFF", person_.GMTDIFF());
  const double latitude = NorthLatitude();
  const double longitude = EastLongitude();
  const double midnight = ephemeris_.JulianDay(date.YearValue(), date.MonthValue(), date.DayValue(), 0.0) - zone / 24.0;
  const double nextMidnight = midnight + 1.0;
  const auto onTheDate = [&](const std::optional<double>& moment) { return moment && *moment < nextMidnight; };
  const std::optional<double> rise = ephemeris_.SunHorizonCrossing(midnight, latitude, longitude, false);
  SunDay day;
  if (onTheDate(rise)) {
    const std::optional<double> set = ephemeris_.SunHorizonCrossing(*rise, latitude, longitude, true);
    if (onTheDate(set)) {
      day.rise = (*rise - midnight) * 24.0;
      day.set = (*set - midnight) * 24.0;
      return day;
    }
    day.path = SunPath::DayNotWithinDate;
  } else if (onTheDate(ephemeris_.SunHorizonCrossing(midnight, latitude, longitude, true))) {
    day.path = SunPath::DayNotWithinDate;
  } else {
    // No crossing all day: up in the summer of the place's hemisphere, down in its winter,
    // by the Sun's declination at noon.
    date.setHour(12);
    date.setMinutes(0);
    const Moments moments = TimeOf(date);
    const double declination = std::sin(ObliquityAt(Centuries(moments.ut)) * kRadian) *
                               std::sin(TropicalAt(1, moments.ut, moments.ut.Hours()) * kRadian);
    day.path = (declination > 0) == (latitude > 0) ? SunPath::AboveAllDay : SunPath::BelowAllDay;
  }
  // The day is the one whose 6:00 falls on the date, and it sets twelve hours later, past
  // midnight where the zone runs more than six hours ahead of the mean time: a day always
  // begins before it ends.
  day.rise = MeanTimeOnTheClock(6.0, longitude, zone);
  day.set = day.rise + 12.0;
  return day;
}

QString clsPlanets::SunHorizonClock(bool setting, int days) const {
  if (days == 0) return ClockText(setting ? SunSetHours() : SunRiseHours());
  const SunDay day = SunDayOfDate(days);
  return ClockText(setting ? day.set : day.rise);
}

const clsPlanets::DayOfBirth& clsPlanets::BirthDay() const {
  if (birthDay_) return *birthDay_;
  // On the exact moments, never the clock's minute: a minute of the clock is a quarter of a
  // degree of the Lagna, and a birth in the minute of sunrise is by day once the Sun is up.
  DayOfBirth d;
  const ChartMoment zone = ChartZoneTime();
  d.birth = zone.Hours();
  if (!sunDay_) sunDay_ = SunDayOfDate(0);
  const SunDay today = *sunDay_;
  const int weekday = zone.Date().Weekday();
  if (d.birth < today.rise) {
    const SunDay before = SunDayOfDate(-1);
    d.dateShift = -1;
    d.weekday = weekday == 1 ? 7 : weekday - 1;
    d.path = before.path;
    d.sunrise = before.rise - 24.0;
    d.sunset = before.set - 24.0;
    d.nextSunrise = today.rise;
  } else {
    d.weekday = weekday;
    d.path = today.path;
    d.sunrise = today.rise;
    d.sunset = today.set;
    d.nextSunrise = SunDayOfDate(1).rise + 24.0;
  }
  // Where the 6:00 rule meets a crossing, the next day may begin before this one's sunset;
  // the birth lies before that next sunrise all the same.
  d.byDay = d.birth < d.sunset;
  d.start = d.byDay ? d.sunrise : d.sunset;
  d.length = (d.byDay ? d.sunset : d.nextSunrise) - d.start;
  d.third = std::clamp(static_cast<int>(std::floor((d.birth - d.start) / (d.length / 3.0))) + 1, 1, 3);
  const double hour = (d.nextSunrise - d.sunrise) / 24.0;
  d.hora = std::clamp(static_cast<int>(std::floor((d.birth - d.sunrise) / hour)) + 1, 1, 24);
  birthDay_ = d;
  return *birthDay_;
}

QString clsPlanets::SunRiseClockAlone() const {
  if (!riseHours_) {
    clsPerson date;
    CopyRecordTo(date);
    const double zone = NumberField("GMTDIFF", person_.GMTDIFF());
    const double latitude = NorthLatitude();
    const double longitude = EastLongitude();
    const double midnight = ephemeris_.JulianDay(date.YearValue(), date.MonthValue(), date.DayValue(), 0.0) - zone / 24.0;
    const std::optional<double> rise = ephemeris_.SunHorizonCrossing(midnight, latitude, longitude, false);
    // Not risen within the date: whatever its setting, the day is reckoned from 6:00 mean time.
    if (!rise || *rise >= midnight + 1.0) return ClockText(MeanTimeOnTheClock(6.0, longitude, zone));
    // Risen, and below the horizon again at the date's end: it has set in between, and the
    // day is the date's own.
    if (ephemeris_.SunAltitude(midnight + 1.0, latitude, longitude) < 0) return ClockText((*rise - midnight) * 24.0);
  }
  return ClockText(SunRiseHours());
}

bool clsPlanets::DayBirth() const { return BirthDay().byDay; }

bool clsPlanets::CheckIfDay() const {
  const double sun = LysPlnt(1);
  const double lagna = LysPlnt(0);
  const double end = Functions::WrapDegrees(sun + 180.5);
  if (end > sun) return sun < lagna && lagna < end;
  return lagna > sun || lagna < end;
}

double clsPlanets::DayDuration() const { return SunSetHours() - SunRiseHours(); }

double clsPlanets::NightDuration() const {
  // None where, under the 6:00 rule, the next day begins before this one's sunset.
  const DayOfBirth& d = BirthDay();
  return std::max(0.0, d.nextSunrise - d.sunset);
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
  return DayDivisions(SunRiseHours(), SunSetHours()).HoraStart(n);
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
  return DayDivisions(SunRiseHours(), SunSetHours()).ChogadiyaStart(n);
}

double clsPlanets::GetChogadiyaSpan(int n) const {
  if (n < 1 || n > 16) return 0;
  return DayDivisions(SunRiseHours(), SunSetHours()).ChogadiyaSpan(n);
}

QString clsPlanets::GetChowGadiyaName(int type) {
  const LookupKey head = type >= 1 && type <= 7 ? LookupKey(kChogadiyaHead[type - 1]) : LookupKey(QString());
  return GetHeadValue(1, head, "Chowgadiya").ToText();
}

double clsPlanets::GetRahuKaalStartToday() const {
  const int part = DayDivisions::RahuKaalPart(ChartZoneTime().Date().Weekday());
  return DayDivisions(SunRiseHours(), SunSetHours()).EighthStart(part);
}

double clsPlanets::GetRahuKaalSpanToday() const { return GetMuhurthaLength(); }

double clsPlanets::GetEvilMuhurthaStart(int period) const {
  const int part = DayDivisions::EvilPeriodPart(period, ChartZoneTime().Date().Weekday());
  return DayDivisions(SunRiseHours(), SunSetHours()).EighthStart(part);
}

double clsPlanets::GetMuhurthaLength() const {
  return DayDivisions(SunRiseHours(), SunSetHours()).Eighth();
}
