// SPDX-License-Identifier: GPL-3.0-or-later
#include "transits/TransitMoments.h"

#include <cmath>

#include "engine/Functions.h"
#include "engine/person.h"
#include "engine/planets.h"
#include "platform/Numeric.h"

namespace {

// Two digits of a fixed-format box, or nothing when they are not both digits.
std::optional<int> Digits(const QString& text, int from, int count) {
  // The length is checked before any character is read, because text.at must not be given an index
  // past the end.
  if (text.size() < from + count) return std::nullopt;
  int value = 0;
  for (int i = from; i < from + count; ++i) {
    const QChar c = text.at(i);
    // Any Unicode decimal digit passes here, not just 0 to 9, so the value comes from digitValue
    // rather than from character arithmetic.
    if (!c.isDigit()) return std::nullopt;
    value = value * 10 + c.digitValue();
  }
  return value;
}

bool WithinYears(OleDate moment) {
  const int year = moment.Year();
  return year >= Transits::kFirstYear && year <= Transits::kLastYear;
}

// The whole number of a step, rounded as the program rounds; a step past what can be
// counted is as far out of range as any.
int WholeSteps(double amount) {
  try {
    // An overflow becomes a MomentError, so callers of StepMoment meet the same exception type for
    // a huge step as for a year out of range.
    return Numeric::ToInt32(amount);
  } catch (const OverflowError&) {
    throw Transits::MomentError("the step is too large");
  }
}

}  // namespace

namespace Transits {

std::optional<OleDate> ReadMoment(const QString& date, const QString& time) {
  // The exact lengths and separators make the fixed offsets below valid; "1/2/1990" is refused
  // because its day and month lack leading zeros.
  if (date.size() != 10 || date.at(2) != u'/' || date.at(5) != u'/') return std::nullopt;
  if (time.size() != 5 || time.at(2) != u'.') return std::nullopt;
  const auto day = Digits(date, 0, 2);
  const auto month = Digits(date, 3, 2);
  const auto year = Digits(date, 6, 4);
  const auto hour = Digits(time, 0, 2);
  const auto minute = Digits(time, 3, 2);
  if (!day || !month || !year || !hour || !minute) return std::nullopt;
  // Digits cannot give a negative number, so hour and minute need only an upper limit. A date such
  // as 31/02/2000 stops here, before FromParts.
  if (!OleDate::IsValidDate(*year, *month, *day) || *hour > 23 || *minute > 59) return std::nullopt;
  if (*year < kFirstYear || *year > kLastYear) return std::nullopt;
  return OleDate::FromParts(*year, *month, *day, *hour, *minute);
}

OleDate StepMoment(OleDate moment, StepUnit unit, double factor) {
  // NaN and infinity are turned away before they reach the rounding.
  if (!std::isfinite(factor)) throw MomentError("the factor is no number");
  OleDate next;
  switch (unit) {
    case StepUnit::Minutes: next = moment.AddMinutes(WholeSteps(factor)); break;
    // The factor is scaled before it is rounded, so fractions survive: 0.3 days becomes 432
    // minutes. A small enough step rounds to nothing: 0.01 years is 0.12 months, hence 0.
    case StepUnit::Hours: next = moment.AddMinutes(WholeSteps(factor * 60.0)); break;
    case StepUnit::Days: next = moment.AddMinutes(WholeSteps(factor * 1440.0)); break;
    case StepUnit::Months: next = moment.AddMonths(WholeSteps(factor)); break;
    case StepUnit::Years: next = moment.AddMonths(WholeSteps(factor * 12.0)); break;
    case StepUnit::Centuries: next = moment.AddMonths(WholeSteps(factor * 1200.0)); break;
  }
  // Minutes added as fractions of a day may land a hair off the minute: the moment keeps
  // whole minutes.
  next = OleDate::FromParts(next.Year(), next.Month(), next.Day(), next.Hour(), next.Minute());
  // The check comes after the step, on the finished moment, since a change of minutes or months
  // can also cross a year boundary.
  if (!WithinYears(next)) throw MomentError("the moment leaves the years the transits can be shown for");
  return next;
}

// The zero padding is what lets ReadMoment take the text back: 5 March 1990 gives "05/03/1990".
QString DateBoxText(OleDate moment) {
  return QStringLiteral("%1/%2/%3")
      .arg(moment.Day(), 2, 10, QLatin1Char('0'))
      .arg(moment.Month(), 2, 10, QLatin1Char('0'))
      .arg(moment.Year(), 4, 10, QLatin1Char('0'));
}

QString TimeBoxText(OleDate moment) {
  return QStringLiteral("%1.%2").arg(moment.Hour(), 2, 10, QLatin1Char('0')).arg(moment.Minute(), 2, 10, QLatin1Char('0'));
}

void FillPerson(clsPerson& target, const clsPerson& from, OleDate moment) {
  target.setDay(moment.Day());
  target.setMonth(moment.Month());
  target.setYear(moment.Year());
  target.setHour(moment.Hour());
  target.setMinutes(moment.Minute());
  target.setseconds(0);
  // The hour above stays on the 24-hour clock; this flag only accompanies it. Hour 0 gives 1 and
  // hour 12 gives 2.
  target.setAMPM(moment.Hour() < 12 ? 1 : 2);
  target.setName(from.Name());
  target.setPLOB(from.PLOB());
  target.setSex(from.SexValue());
  target.setCountry(from.Country());
  target.setGMTDIFF(from.GMTDIFF());
  target.setLatDeg(from.LatDegValue());
  target.setLatMT(from.LatMTValue());
  target.setLongDeg(from.LongDegValue());
  target.setLongMT(from.LongMTValue());
  target.setTextNS(from.TextNS());
  target.setTextEW(from.TextEW());
}

QString PositionText(clsPlanets& chart, int body) {
  // Truncated, not rounded: 29.99 shows as 29, never as 30.
  const QString degrees = QString::number(static_cast<int>(std::trunc(chart.KrishAmsha(body))));
  const QString minutes = Functions::PadTwoDigits(static_cast<int>(chart.GetMin(chart.LysPlnt(body))));
  QString text = degrees + QStringLiteral("\u00B0 ") + chart.PlanetRashiNameEngSmall(chart.PlanetSign(body)) + u' ' +
                 minutes;
  // The minute mark is added together with the dignity, so the text of body 0 ends in the bare
  // minutes.
  if (body >= 1 && body <= 12) {
    const QString dignity = chart.ExaltClassEng(body);
    text += QStringLiteral("\u00B4 ") + (dignity.isEmpty() ? QStringLiteral("-") : dignity);
  }
  return text;
}

int CircleRadius(int body) {
  // From the Sun's 2480 inwards by 150 a body; the Lagna shares Pluto's circle.
  if (body == 0) return 830;
  if (body < 1 || body > 12) return 0;
  // Body 1 gets 2480 and body 12 gets 2480 - 1650 = 830, the value returned for body 0.
  return 2480 - 150 * (body - 1);
}

QPointF DotBox(double longitude, int radius) {
  // The wheel was drawn with 3.14 for pi, and the dots follow it.
  const double a = longitude * 3.14 / 180.0;
  // Canvas y grows downwards, hence the minus before the cosine. Longitude 90 gives an angle of
  // 1.57, which lands almost exactly one radius to the right.
  return QPointF(3085.0 + radius * std::sin(a), 2980.0 - radius * std::cos(a));
}

}  // namespace Transits
