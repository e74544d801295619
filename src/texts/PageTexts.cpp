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

QString SunHorizonNote(const clsPlanets& chart) {
  const QString reckoning = QStringLiteral(": the day is reckoned from 6:00 to 18:00 local mean time.");
  switch (chart.SunPathOfDate()) {
    case clsPlanets::SunPath::AboveAllDay:
      return QStringLiteral("The centre of the Sun stays above the horizon on this date at this place") + reckoning;
    case clsPlanets::SunPath::BelowAllDay:
      return QStringLiteral("The centre of the Sun stays below the horizon on this date at this place") + reckoning;
    case clsPlanets::SunPath::DayNotWithinDate:
      return QStringLiteral("The centre of the Sun does not rise and then set within this date at this place") +
             reckoning;
    case clsPlanets::SunPath::RisesAndSets: break;
  }
  // The Sun rises on the date, but a birth before its sunrise belongs to the day before,
  // which may have had none.
  const clsPlanets::DayOfBirth& day = chart.BirthDay();
  if (day.dateShift == 0) return QString();
  const QString before = QStringLiteral("The birth comes before the sunrise of its date, so it belongs to the day before, ");
  const QString dayBefore = QStringLiteral(": that day is reckoned from 6:00 to 18:00 local mean time.");
  switch (day.path) {
    case clsPlanets::SunPath::AboveAllDay:
      return before + QStringLiteral("on which the centre of the Sun stayed above the horizon at this place") + dayBefore;
    case clsPlanets::SunPath::BelowAllDay:
      return before + QStringLiteral("on which the centre of the Sun stayed below the horizon at this place") + dayBefore;
    case clsPlanets::SunPath::DayNotWithinDate:
      return before + QStringLiteral("on which the centre of the Sun did not rise and then set at this place") +
             dayBefore;
    case clsPlanets::SunPath::RisesAndSets: break;
  }
  return QString();
}

}  // namespace Functions2
