// SPDX-License-Identifier: GPL-3.0-or-later
#include "BirthTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Turns a tab-separated table into checked BirthRow values, stopping with an exception at the
// first line that breaks a rule. Read takes the file line by line, tests cells against patterns
// and ranges, and stores them in the form the row keeps, with ReadCoordinate doing this for
// latitude and longitude. Refuse never returns, so the code after a failed test can rely on the
// match and its captures.
[[noreturn]] void Refuse(int line, const QString& what) {
  throw BirthTableError(QStringLiteral("line %1: %2").arg(line).arg(what).toStdString());
}

// "28:38 N" into "028:38" and "N"; the hemisphere letters allowed are given.
void ReadCoordinate(const QString& text, int maxDegrees, const QString& letters, int line, QString& value,
                    QString& side) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3}):(\\d{2})\\s*([A-Za-z])$"));
  const QRegularExpressionMatch m = pattern.match(text.trimmed());
  const QString letter = m.hasMatch() ? m.captured(3).toUpper() : QString();
  if (!m.hasMatch() || m.captured(1).toInt() > maxDegrees || m.captured(2).toInt() > 59 || !letters.contains(letter)) {
    Refuse(line, QStringLiteral("\"%1\" is no coordinate like 28:38 %2").arg(text, letters.left(1)));
  }
  // Degrees go through a number to be padded to three digits, so 5:07 becomes 005:07; the pattern
  // already holds the minutes to two.
  value = QStringLiteral("%1:%2").arg(m.captured(1).toInt(), 3, 10, QLatin1Char('0')).arg(m.captured(2));
  side = letter;
}

}  // namespace

QString BirthRow::TimeText() const {
  return QStringLiteral("%1.%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

QList<BirthRow> BirthTable::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    throw BirthTableError(QStringLiteral("%1 cannot be read").arg(path).toStdString());
  }
  static const QRegularExpression date(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
  static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
  static const QRegularExpression gmt(QStringLiteral("^([+-])(\\d{2}):(\\d{2})$"));
  QList<BirthRow> births;
  int number = 0;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).remove(u'\r').remove(u'\n');
    // Counting comes before the skip, so blank lines count too and an error names the line as an
    // editor shows it.
    if (++number == 1 || line.trimmed().isEmpty()) continue;  // the header
    // Empty cells are kept, so a row ending in a tab still has its eighth column, an empty place.
    const QStringList cells = line.split(u'\t');
    if (cells.size() != 8) Refuse(number, QStringLiteral("%1 columns where 8 are needed").arg(cells.size()));
    BirthRow b;
    b.name = cells[0].trimmed();
    const QString sex = cells[1].trimmed().toUpper();
    if (sex != QStringLiteral("M") && sex != QStringLiteral("F")) Refuse(number, QStringLiteral("the sex is M or F"));
    b.female = sex == QStringLiteral("F");
    b.date = cells[2].trimmed();
    if (!date.match(b.date).hasMatch()) Refuse(number, QStringLiteral("the date is written dd/mm/yyyy"));
    const QRegularExpressionMatch t = time.match(cells[3].trimmed());
    if (!t.hasMatch() || t.captured(1).toInt() > 23 || t.captured(2).toInt() > 59) {
      Refuse(number, QStringLiteral("the time is written hh:mm, 00:00 to 23:59"));
    }
    b.hour = t.captured(1).toInt();
    b.minutes = t.captured(2).toInt();
    const QRegularExpressionMatch g = gmt.match(cells[4].trimmed());
    if (!g.hasMatch()) Refuse(number, QStringLiteral("the GMT difference is written +hh:mm or -hh:mm"));
    // Only the separator changes: +05:30 becomes +05.30, still hours and minutes, not a decimal
    // fraction.
    b.gmt = QStringLiteral("%1%2.%3").arg(g.captured(1), g.captured(2), g.captured(3));
    ReadCoordinate(cells[5], 90, QStringLiteral("NS"), number, b.latitude, b.ns);
    ReadCoordinate(cells[6], 180, QStringLiteral("EW"), number, b.longitude, b.ew);
    const QString place = cells[7].trimmed();
    // The last comma divides, so "Portland, Oregon, USA" gives the city "Portland, Oregon" and the
    // country "USA"; without a comma the country stays empty.
    const qsizetype comma = place.lastIndexOf(u',');
    b.city = (comma < 0 ? place : place.left(comma)).trimmed();
    b.country = comma < 0 ? QString() : place.mid(comma + 1).trimmed();
    births.append(b);
  }
  // A table of only a header and blank lines throws, so callers never receive an empty list.
  if (births.isEmpty()) throw BirthTableError(QStringLiteral("%1 lists no birth").arg(path).toStdString());
  return births;
}
