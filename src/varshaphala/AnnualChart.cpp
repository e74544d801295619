// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/AnnualChart.h"

#include <QFile>
#include <charconv>
#include <cmath>

#include "engine/planets.h"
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

WeekTime Fold(double minutes) {
  WeekTime t;
  double x = minutes;
  while (x >= 1440.0) {
    x -= 1440.0;
    ++t.day;
  }
  if (t.day > 7) t.day -= 7;
  while (x >= 60.0) {
    x -= 60.0;
    ++t.hours;
  }
  t.minutes = static_cast<int>(std::floor(x));
  t.seconds = static_cast<float>((x - std::trunc(x)) * 60.0);
  return t;
}

OleDate NearestWeekday(OleDate anniversary, int weekday) {
  const int ahead = ((weekday - anniversary.Weekday() + 3) % 7 + 7) % 7 - 3;
  return anniversary.DateOnly().AddDays(ahead);
}

int StoredSeconds(float seconds) { return Numeric::ToInt32(seconds); }

QString TablePath() { return ProgramFolder::FindFile(ProgramFolder::PathOf({"EPHE", "COMMON", "CONYEAR.DAT"})); }

std::optional<QString> ReadTable() {
  QFile file(TablePath());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromLatin1(file.readAll());
}

namespace {

// The record's four numbers, or nothing when one of them is not a number.
std::optional<std::array<double, 4>> Increment(const YearTable::Fields& f) {
  std::array<double, 4> values{};
  const QString* texts[] = {&f.days, &f.hours, &f.minutes, &f.seconds};
  for (int i = 0; i < 4; ++i) {
    try {
      values[i] = Numeric::NumberFromText(*texts[i]);
    } catch (const ConversionError&) {
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

VarshaCast Cast(const std::shared_ptr<const clsPlanets>& natal, const std::shared_ptr<clsPlanets>& annual, int years,
                const std::optional<QString>& table, MessageSink& messages) {
  VarshaCast result;
  const auto uncast = [&] {
    messages.Notify(QStringLiteral("The year table %1 holds no usable record for %2 years after birth, so the annual "
                                   "chart of that year cannot be cast.")
                        .arg(TablePath())
                        .arg(years),
                    MessageSink::Icon::Exclamation);
    result.varsha = std::make_shared<clsVarsha>(natal, annual, years);
    return result;
  };
  if (!natal || !annual || !natal->ZoneTime()) return uncast();
  // The person, place and zone; the date and time written here are replaced below, and the
  // return carries no time correction of its own.
  natal->CopySettingTo(*annual);
  annual->Person().setSex(natal->Person().SexValue());
  annual->Person().setAMPM(natal->Person().AMPMValue());
  annual->Person().setCountry(natal->Person().Country());
  if (years < 0 || years > YearTable::kLastYears || !table) return uncast();
  const std::optional<YearTable::Fields> fields = YearTable::Lookup(*table, years);
  if (!fields) return uncast();
  const std::optional<std::array<double, 4>> increment = Increment(*fields);
  if (!increment) return uncast();

  // The natal moment as the chart was cast for it: the entered clock time with its correction.
  const ChartMoment& zone = *natal->ZoneTime();
  const OleDate natalMoment = zone.DateTime();
  const double start = ToMinutes(natalMoment.Weekday(), zone.hour, zone.minutes, natal->Person().SecondsValue());
  const double add = ToMinutes((*increment)[0], (*increment)[1], (*increment)[2], (*increment)[3]);
  const WeekTime at = Fold(start + add);
  const OleDate date = NearestWeekday(natalMoment.AddYears(years), at.day);

  clsPerson& record = annual->Person();
  record.setDay(date.Day());
  record.setMonth(date.Month());
  record.setYear(date.Year());
  record.setHour(at.hours);
  record.setMinutes(at.minutes);
  record.setseconds(StoredSeconds(at.seconds));
  annual->Calculate();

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
