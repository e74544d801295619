// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/AnnualChart.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Ephemeris.h"
#include "platform/MessageSink.h"
#include "platform/Numeric.h"
#include "platform/ProgramFolder.h"
#include "varshaphala/Varsha.h"
#include "varshaphala/YearTable.h"

namespace AnnualChart {

double ToMinutes(double days, double hours, double minutes, double seconds) {
  return 1440.0 * days + 60.0 * hours + minutes + seconds / 60.0;
}

QString WeekTime::Text() const {
  // The shortest text that reads back as the same single-precision number.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, seconds).ptr;
  return QStringLiteral("%1:%2:%3:%4").arg(day).arg(hours).arg(minutes).arg(QString::fromLatin1(buffer, end - buffer));
}

std::optional<WeekTime> Fold(double minutes) {
  // Whole days are counted, not taken off one at a time, so that no sum can keep the loop
  // turning; the sums a weekday and a table record give stay below 15 days.
  if (!(minutes >= 0.0 && minutes < 15 * 1440.0)) return std::nullopt;
  WeekTime t;
  double x = minutes;
  t.day = static_cast<int>(std::floor(x / 1440.0));
  x -= t.day * 1440.0;
  if (t.day > 7) t.day -= 7;
  t.hours = static_cast<int>(std::floor(x / 60.0));
  x -= t.hours * 60.0;
  t.minutes = static_cast<int>(std::floor(x));
  t.seconds = static_cast<float>((x - std::trunc(x)) * 60.0);
  return t;
}

OleDate NearestWeekday(OleDate anniversary, int weekday) {
  const int ahead = ((weekday - anniversary.Weekday() + 3) % 7 + 7) % 7 - 3;
  return anniversary.DateOnly().AddDays(ahead);
}

int StoredSeconds(float seconds) { return Numeric::ToInt32(seconds); }

QString MomentText(OleDate moment) {
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return two(moment.Day()) + u'/' + two(moment.Month()) + u'/' + QString::number(moment.Year()) + u' ' +
         two(moment.Hour()) + u':' + two(moment.Minute()) + u':' + two(moment.Second());
}

QString TablePath() { return ProgramFolder::FindFile(ProgramFolder::PathOf({"EPHE", "COMMON", "CONYEAR.DAT"})); }

std::optional<QString> ReadTable() {
  QFile file(TablePath());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromLatin1(file.readAll());
}

std::optional<std::array<double, 4>> Increment(const QString& table, int years) {
  const std::optional<YearTable::Fields> f = YearTable::Lookup(table, years);
  if (!f) return std::nullopt;
  // The record's ranges: a field outside them would cast another moment without a word.
  struct Field {
    const QString* text;
    double low;
    double high;
    bool highIncluded;
  };
  const Field fields[] = {
      {&f->days, 0, 6, true}, {&f->hours, 0, 23, true}, {&f->minutes, 0, 59, true}, {&f->seconds, 0, 60, false}};
  std::array<double, 4> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    double v = 0;
    try {
      v = Numeric::NumberFromText(*fields[i].text);
    } catch (const ConversionError&) {
      return std::nullopt;
    }
    const bool inRange = v >= fields[i].low && (fields[i].highIncluded ? v <= fields[i].high : v < fields[i].high);
    if (!inRange) return std::nullopt;
    values[i] = v;
  }
  return values;
}

OleDate MeanReturn(const clsPlanets& natal, int years, const std::array<double, 4>& increment) {
  // The natal moment as the chart was cast for it: the entered clock time with its correction.
  const ChartMoment& zone = natal.ZoneTime().value();
  const OleDate natalMoment = zone.DateTime();
  const double start = ToMinutes(natalMoment.Weekday(), zone.hour, zone.minutes, natal.Person().SecondsValue());
  const double add = ToMinutes(increment[0], increment[1], increment[2], increment[3]);
  const std::optional<WeekTime> at = Fold(start + add);
  if (!at) throw std::logic_error("a weekday and a checked year record give less than 15 days");
  const OleDate date = NearestWeekday(natalMoment.AddYears(years), at->day);
  return OleDate::FromParts(date.Year(), date.Month(), date.Day(), at->hours, at->minutes, StoredSeconds(at->seconds));
}

namespace {

// The days either side of the mean return that the search looks at, and the most the mean
// return lies from the anniversary: three days of weekday and a day of search.
constexpr long long kSearchSeconds = 86400;
constexpr double kDaysAroundAnniversary = 4;

}  // namespace

bool ReturnCovered(OleDate natalMoment, int years) {
  const OleDate anniversary = natalMoment.AddYears(years);
  return anniversary.AddDays(-kDaysAroundAnniversary).Year() >= Ephemeris::kFirstCoveredYear &&
         anniversary.AddDays(kDaysAroundAnniversary).Year() <= Ephemeris::kLastCoveredYear;
}

int LastCoveredYear(OleDate natalMoment) {
  int n = YearTable::kLastYears;
  while (n >= 0 && !ReturnCovered(natalMoment, n)) --n;
  return natalMoment.Year() + n;
}

QString NotCoveredText(int year) {
  return QStringLiteral("The annual chart of %1 cannot be cast: the ephemeris files cover the years %2 to %3.")
      .arg(year)
      .arg(Ephemeris::kFirstCoveredYear)
      .arg(Ephemeris::kLastCoveredYear);
}

void PlaceAt(clsPlanets& chart, OleDate zoneMoment) {
  clsPerson& record = chart.Person();
  record.setDay(zoneMoment.Day());
  record.setMonth(zoneMoment.Month());
  record.setYear(zoneMoment.Year());
  record.setHour(zoneMoment.Hour());
  record.setMinutes(zoneMoment.Minute());
  record.setseconds(zoneMoment.Second());
  chart.setCastsToTheSecond(true);
}

void CastAt(clsPlanets& chart, OleDate zoneMoment) {
  PlaceAt(chart, zoneMoment);
  chart.Calculate();
}

std::optional<OleDate> SunReturn(clsPlanets& work, double sunLongitude, OleDate estimate) {
  // Whole seconds from the estimate; the parts carry as a calendar does.
  const auto at = [&estimate](long long s) {
    return OleDate::FromParts(estimate.Year(), estimate.Month(), estimate.Day(), estimate.Hour(), estimate.Minute(),
                              static_cast<int>(estimate.Second() + s));
  };
  // How far the Sun stands past the natal longitude, in (-180, 180].
  // Each trial places the Sun alone, as the annual chart cast there would place it.
  const auto past = [&](long long s) {
    PlaceAt(work, at(s));
    return Functions::ShortArc(work.LongitudeOfRecord(1) - sunLongitude);
  };
  long long a = -kSearchSeconds;
  long long b = kSearchSeconds;
  double fa = past(a);
  double fb = past(b);
  if (!(fa < 0.0 && fb >= 0.0)) return std::nullopt;
  // The Sun's motion is all but even over two days, so a straight line between the ends
  // lands within seconds of the return; halving takes over should it stop closing in.
  long long width = b - a;
  for (int step = 0; b - a > 1; ++step) {
    if (step == 64) return std::nullopt;
    long long t = 0;
    if (step % 3 == 2 && 2 * (b - a) > width) {
      t = a + (b - a) / 2;
    } else {
      t = std::llround(static_cast<double>(a) + static_cast<double>(b - a) * (-fa) / (fb - fa));
      t = std::clamp(t, a + 1, b - 1);
    }
    if (step % 3 == 2) width = b - a;
    const double ft = past(t);
    if (ft < 0.0) {
      a = t;
      fa = ft;
    } else {
      b = t;
      fb = ft;
    }
  }
  return at(-fa <= fb ? a : b);
}

VarshaCast Cast(const std::shared_ptr<const clsPlanets>& natal, const std::shared_ptr<clsPlanets>& annual, int years,
                const std::optional<QString>& table, MessageSink& messages) {
  VarshaCast result;
  const auto uncast = [&](const QString& why) {
    messages.Notify(why, MessageSink::Icon::Exclamation);
    result.varsha = std::make_shared<clsVarsha>(natal, annual, years);
    return result;
  };
  const auto noRecord = [&] {
    return uncast(QStringLiteral("The year table %1 holds no usable record for %2 years after birth, so the annual "
                                 "chart of that year cannot be cast.")
                      .arg(TablePath())
                      .arg(years));
  };
  if (!natal || !annual || !natal->ZoneTime()) return noRecord();
  // The person, place and zone; the date and time written here are replaced below, and the
  // return carries no time correction of its own.
  natal->CopySettingTo(*annual);
  annual->Person().setSex(natal->Person().SexValue());
  annual->Person().setAMPM(natal->Person().AMPMValue());
  annual->Person().setCountry(natal->Person().Country());
  if (years < 0 || years > YearTable::kLastYears || !table) return noRecord();
  const std::optional<std::array<double, 4>> increment = Increment(*table, years);
  if (!increment) return noRecord();

  const int year = natal->ZoneTime()->year + years;
  const auto notCovered = [&] { return uncast(NotCoveredText(year)); };
  if (!ReturnCovered(natal->ZoneTime()->DateTime(), years)) return notCovered();
  const OleDate estimate = MeanReturn(*natal, years, *increment);
  std::optional<OleDate> found;
  try {
    // The search moves a chart of its own, so that the annual chart is only ever cast at
    // the return.
    const std::unique_ptr<clsPlanets> work = annual->MakeWorkChart();
    annual->CopySettingTo(*work);
    found = SunReturn(*work, natal->LysPlnt(1), estimate);
  } catch (const EphemerisError&) {
    return notCovered();
  }
  if (!found) {
    return uncast(QStringLiteral("The Sun's return of %1 was not found within a day of %2, where the year table puts "
                                 "it, so the annual chart of that year is not cast.")
                      .arg(year)
                      .arg(MomentText(estimate)));
  }
  CastAt(*annual, *found);

  result.cast = true;
  const int lagnaSign = annual->Sign(0);
  for (int body = 0; body <= 11; ++body) {
    if (const std::optional<int16_t> sign = annual->PrediVarga(body, 1)) {
      result.VarshaHouse[body] = (*sign - lagnaSign + 12) % 12 + 1;
    }
  }
  for (int body = 1; body <= 12; ++body) result.VarshaLongi[body] = annual->PlanetLongi(body);
  result.VarshaLagnaLongi = annual->PlanetLongi(0);
  result.varsha = std::make_shared<clsVarsha>(natal, annual, years);
  return result;
}

}  // namespace AnnualChart
