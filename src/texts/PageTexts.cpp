// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/PageTexts.h"

#include "engine/planets.h"
#include "platform/Numeric.h"
#include "texts/SymbolCache.h"

namespace Functions2 {

QString GetSymbol(int n, clsPlanets& chart, SymbolCache& symbols) {
  switch (n) {
    case 1:
    case 2: return symbols.Symbol(QStringLiteral(":"), chart);
    case 3: return symbols.Symbol(QStringLiteral("/"), chart);
    case 4: return symbols.Symbol(QStringLiteral("-"), chart);
    case 5: return symbols.Symbol(QStringLiteral("+"), chart);
    default: return QString();
  }
}

QString LocalizeDecimal(double value, clsPlanets& chart, SymbolCache& symbols) {
  const QString point = symbols.Symbol(QStringLiteral("."), chart);
  return Numeric::NumberToText(value).replace(u'.', point);
}

QString GenText(const QString& head, clsPlanets& chart) { return chart.GetHeadValue(1, head, "Gen").ToText(); }

QString CountText(int count, const QString& one, const QString& many, clsPlanets& chart) {
  return GenText(count == 1 ? one : many, chart);
}

QString DirText(const QString& direction, clsPlanets& chart) {
  return GenText(QStringLiteral("Dir") + direction, chart);
}

namespace {

// How the centre of the Sun goes on a date the 6:00 rule reckons, after "the centre of the
// Sun".
QString PathOfDate(clsPlanets::SunPath path) {
  switch (path) {
    case clsPlanets::SunPath::AboveAllDay: return QStringLiteral("stays above the horizon on this date");
    case clsPlanets::SunPath::BelowAllDay: return QStringLiteral("stays below the horizon on this date");
    case clsPlanets::SunPath::DayNotWithinDate: return QStringLiteral("does not rise and then set within this date");
    case clsPlanets::SunPath::RisesAndSets: break;
  }
  return QString();
}

// The same of the day before, after "on which the centre of the Sun".
QString PathOfDayBefore(clsPlanets::SunPath path) {
  switch (path) {
    case clsPlanets::SunPath::AboveAllDay: return QStringLiteral("stayed above the horizon");
    case clsPlanets::SunPath::BelowAllDay: return QStringLiteral("stayed below the horizon");
    case clsPlanets::SunPath::DayNotWithinDate: return QStringLiteral("did not rise and then set");
    case clsPlanets::SunPath::RisesAndSets: break;
  }
  return QString();
}

}  // namespace

QString SunHorizonNote(const clsPlanets& chart) {
  const clsPlanets::SunPath path = chart.SunPathOfDate();
  const clsPlanets::DayOfBirth& day = chart.BirthDay();
  const bool dateByRule = path != clsPlanets::SunPath::RisesAndSets;
  const bool dayBeforeByRule = day.path != clsPlanets::SunPath::RisesAndSets;
  if (dateByRule && day.dateShift == 0) {
    return QStringLiteral("The centre of the Sun ") + PathOfDate(path) +
           QStringLiteral(" at this place: the day is reckoned from 6:00 to 18:00 local mean time.");
  }
  if (day.dateShift == 0) return QString();
  if (dateByRule && dayBeforeByRule) {
    // Both days by the rule, and the birth before this date's 6:00: the weekday, the hour and
    // the night are the day before's, which the calendar date does not tell.
    const QString both = QStringLiteral("The centre of the Sun ") + PathOfDate(path) +
                         (day.path == path ? QStringLiteral(" at this place, as on the day before")
                                           : QStringLiteral(" at this place, and on the day before it ") +
                                                 PathOfDayBefore(day.path)) +
                         QStringLiteral(": both days are reckoned from 6:00 to 18:00 local mean time, and the "
                                        "birth, before this date's 6:00, belongs to the ");
    // Where the zone runs far ahead of mean time, that day's 18:00 falls after midnight.
    if (day.byDay) return both + QStringLiteral("daytime of the day before, which runs past midnight to its 18:00.");
    return both + QStringLiteral("night of the day before, which began at its 18:00.");
  }
  if (dateByRule) {
    // Born before the rule's 6:00 of the date, in the night after a real sunset of the day
    // before: only the end of that night is the rule's.
    return QStringLiteral("The centre of the Sun ") + PathOfDate(path) +
           QStringLiteral(" at this place, so its day begins at 6:00 local mean time; the birth comes before it and "
                          "belongs to the day before, which had a real sunrise and sunset: its night runs from that "
                          "sunset to the 6:00.");
  }
  if (!dayBeforeByRule) return QString();
  const QString before = QStringLiteral("The birth comes before the sunrise of its date, so it belongs to the day "
                                        "before, on which the centre of the Sun ") +
                         PathOfDayBefore(day.path) +
                         QStringLiteral(" at this place: that day is reckoned from 6:00 to 18:00 local mean time");
  // Where the zone runs far ahead of mean time, the rule's 18:00 falls after midnight and a
  // birth before it is still in that day's daytime.
  if (day.byDay) return before + QStringLiteral(", and its night ends at the real sunrise of this date.");
  return before + QStringLiteral(", and the birth's night runs from that 18:00 to the real sunrise of this date.");
}

}  // namespace Functions2
