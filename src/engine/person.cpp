// SPDX-License-Identifier: GPL-3.0-or-later
#include "person.h"

#include <QStringList>
#include <cmath>

#include "engine/Functions.h"
#include "platform/Numeric.h"

QString clsPerson::Day() const { return Functions::PadTwoDigits(f_.day); }
QString clsPerson::Month() const { return Functions::PadTwoDigits(f_.month); }

void clsPerson::setSex(NumberArg v) { f_.sex = Numeric::ToInt16(v.Value()); }
void clsPerson::setDay(NumberArg v) { f_.day = Numeric::ToInt32(v.Value()); }
void clsPerson::setMonth(NumberArg v) { f_.month = Numeric::ToInt32(v.Value()); }
void clsPerson::setYear(NumberArg v) { f_.year = Numeric::ToInt32(v.Value()); }
void clsPerson::setHour(NumberArg v) { f_.hour = Numeric::ToInt32(v.Value()); }
void clsPerson::setMinutes(NumberArg v) { f_.minutes = Numeric::ToInt32(v.Value()); }
void clsPerson::setseconds(NumberArg v) { f_.seconds = Numeric::ToInt32(v.Value()); }
void clsPerson::setAMPM(NumberArg v) { f_.ampm = Numeric::ToInt16(v.Value()); }
void clsPerson::setLatDeg(NumberArg v) { f_.latDeg = Numeric::ToInt32(v.Value()); }
void clsPerson::setLatMT(NumberArg v) { f_.latMT = Numeric::ToInt32(v.Value()); }
void clsPerson::setLongDeg(NumberArg v) { f_.longDeg = Numeric::ToInt32(v.Value()); }
void clsPerson::setLongMT(NumberArg v) { f_.longMT = Numeric::ToInt32(v.Value()); }

double clsPerson::TimeCorrHours() const {
  const double typed = Numeric::LeadingNumber(f_.timeCorr);
  return std::trunc(typed) + Functions::FractionPart(typed) * 100.0 / 60.0;
}

QString clsPerson::GetLatti() const {
  return QString::number(f_.latDeg) + u'.' + QString::number(f_.latMT) + TextNS();
}
QString clsPerson::GetLongi() const {
  return QString::number(f_.longDeg) + u'.' + QString::number(f_.longMT) + TextEW();
}
QString clsPerson::GetLatitudeFull() const { return LatDeg() + u'.' + LatMT() + u' ' + TextNS(); }
QString clsPerson::GetLongitudeFull() const { return LongDeg() + u'.' + LongMT() + u' ' + TextEW(); }
QString clsPerson::GetBirthPlace() const {
  // A birth typed with coordinates alone has no place to name.
  QStringList parts;
  for (const QString& part : {PLOB(), Country()}) {
    if (!part.isEmpty()) parts << part;
  }
  return parts.join(QStringLiteral(", "));
}

QString clsPerson::GetBirthTime() const {
  return Functions::PadTwoDigits(f_.hour) + u'.' + Functions::PadTwoDigits(f_.minutes);
}

double clsPerson::GetBirthDecimalTime() const {
  const int hundredths = Numeric::ToInt32(f_.minutes / 60.0 * 100.0);
  return Numeric::NumberFromText(Functions::PadTwoDigits(f_.hour) + u'.' + Functions::PadTwoDigits(hundredths));
}

QString clsPerson::GetBirthTimeFull() {
  if (f_.ampm == 0) f_.ampm = f_.hour >= 12 ? 2 : 1;
  return Functions::PadTwoDigits(Functions::WrapSign(f_.hour)) + u':' + Functions::PadTwoDigits(f_.minutes) +
         (f_.ampm == 1 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

namespace {
OleDate CheckedDate(int year, int month, int day) {
  if (!OleDate::IsValidDate(year, month, day)) {
    throw ConversionError(QStringLiteral("%1/%2/%3 is not a date").arg(day).arg(month).arg(year).toStdString());
  }
  return OleDate::FromParts(year, month, day);
}
}  // namespace

int clsPerson::WeekDayOfBirth() const { return CheckedDate(f_.year, f_.month, f_.day).Weekday(); }

OleDate clsPerson::GetBirthDate() const {
  return CheckedDate(f_.year, f_.month, f_.day).AddHours(f_.hour).AddMinutes(f_.minutes);
}

double clsPerson::AdjustHour(double h, int d, int m, int y) {
  if (!std::isfinite(h)) throw ConversionError("the hour is not a finite number");
  // Zone difference and time correction together may carry the clock more than a day away.
  double r = h;
  int shift = 0;
  if (h > 24) shift = static_cast<int>(std::ceil(h / 24.0)) - 1;
  if (h < 0) shift = static_cast<int>(std::floor(h / 24.0));
  r = h - 24.0 * shift;
  if (shift != 0) {
    const OleDate moved = CheckedDate(y, m, d).AddDays(shift);
    f_.day = moved.Day();
    f_.month = moved.Month();
    f_.year = moved.Year();
  }
  return r;
}

double clsPerson::AddMinutes(double minutes) {
  const bool negative = minutes < 0;
  double a = std::fabs(minutes);
  int hours = 0;
  if (a > 60) {
    const int whole = Numeric::ToInt32(a);
    hours = whole / 60;
    a = whole % 60;
  }
  // Whole hours and a zero step still move one minute: callers stepping by minutes rely
  // on every call moving the time.
  if (a == 0) a = 1;
  if (negative) { hours = -hours; a = -a; }
  setHour(f_.hour + hours);
  setMinutes(f_.minutes + a);
  if (f_.minutes >= 60) { f_.hour += 1; f_.minutes -= 60; }
  if (f_.minutes < 0) { f_.hour -= 1; f_.minutes += 60; }
  int days = 0;
  if (std::abs(f_.hour) >= 24) {
    days = f_.hour / 24;
    f_.hour = f_.hour % 24;
  }
  while (f_.hour < 0) { days -= 1; f_.hour += 24; }
  if (days != 0) AddDays(days);
  return Numeric::NumberFromText(Hour() + u'.' + Minutes());
}

void clsPerson::AddDays(int n) {
  const OleDate moved = GetBirthDate().AddDays(n);
  f_.day = moved.Day();
  f_.month = moved.Month();
  f_.year = moved.Year();
}

void clsPerson::SetBirthDate(OleDate date) {
  f_.day = date.Day();
  f_.month = date.Month();
  f_.year = date.Year();
  f_.hour = date.Hour();
  f_.minutes = date.Minute();
  f_.ampm = f_.hour > 11 ? 2 : 1;
}
