// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/YearTable.h"

#include <QStringList>

namespace YearTable {

namespace {

// Computes the year table, writes it as tagged text and finds one record in such text again.
// RemainderOf does the arithmetic in whole centiseconds, Record and Text format its result, and
// Lookup returns the fields as strings without converting them.
constexpr long long kCentisecondsPerDay = 86400LL * 100;
constexpr long long kCentisecondsPerWeek = 7 * kCentisecondsPerDay;

// a / b to the nearest whole number, halves to even; a >= 0, b > 0.
long long DivideRounded(long long a, long long b) {
  long long q = a / b;
  const long long r = a % b;
  if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
  return q;
}

QString SecondsText(int centiseconds) {
  QString text = QString::number(centiseconds / 100);
  const int hundredths = centiseconds % 100;
  if (hundredths != 0) {
    text += u'.' + QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
    // One chop is enough, since the hundredths are not 0 here: 950 gives "9.50", then "9.5". Whole
    // seconds skip this branch, so "30" keeps its zero.
    if (text.endsWith(u'0')) text.chop(1);
  }
  return text;
}

}  // namespace

Remainder RemainderOf(int years) {
  // Microdays to hundredths of a second: x 86400 x 100 / 10^6 = x 864 / 100.
  const long long total = DivideRounded(years * kSiderealYearMicrodays * 864, 100) % kCentisecondsPerWeek;
  // The total is rounded before it is split, so a carry reaches the minutes and hours and the
  // seconds stay below 60. For one year, 10854976 centiseconds remain after 52 weeks: 1 day, 6
  // hours, 9 minutes and 976 centiseconds.
  Remainder r;
  r.days = static_cast<int>(total / kCentisecondsPerDay);
  long long rest = total % kCentisecondsPerDay;
  r.hours = static_cast<int>(rest / (3600 * 100));
  rest %= 3600 * 100;
  r.minutes = static_cast<int>(rest / (60 * 100));
  r.centiseconds = static_cast<int>(rest % (60 * 100));
  return r;
}

QString Record(int years) {
  const Remainder r = RemainderOf(years);
  return QStringLiteral("[YEAR]%1,%2,%3,%4,%5[/YEAR]")
      .arg(years)
      .arg(r.days)
      .arg(r.hours)
      .arg(r.minutes)
      .arg(SecondsText(r.centiseconds));
}

QString Text() {
  QString text;
  for (int n = 0; n <= kLastYears; ++n) text += Record(n) + QStringLiteral("\r\n");
  return text;
}

std::optional<Fields> Lookup(const QString& table, int years) {
  static const QString open = QStringLiteral("[YEAR]");
  static const QString close = QStringLiteral("[/YEAR]");
  const QString key = open + QString::number(years) + u',';
  const qsizetype start = table.indexOf(key);
  if (start < 0) return std::nullopt;
  const qsizetype bodyStart = start + open.size();
  const qsizetype end = table.indexOf(close, bodyStart);
  if (end < 0) return std::nullopt;
  const QString body = table.mid(bodyStart, end - bodyStart);
  // The key and three fields end at a comma each; the seconds take the rest.
  QStringList parts;
  qsizetype from = 0;
  for (int i = 0; i < 4; ++i) {
    const qsizetype comma = body.indexOf(u',', from);
    if (comma < 0) return std::nullopt;
    parts << body.mid(from, comma - from);
    from = comma + 1;
  }
  // parts[0] is the year number from the key, which is dropped; the loop has made sure that all
  // four parts exist.
  return Fields{parts[1], parts[2], parts[3], body.mid(from)};
}

}  // namespace YearTable
