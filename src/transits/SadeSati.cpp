// SPDX-License-Identifier: GPL-3.0-or-later
#include "transits/SadeSati.h"

#include <QLoggingCategory>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/SqlRunner.h"
#include "platform/SwissEphemeris.h"

namespace SadeSati {

Q_LOGGING_CATEGORY(lcSadeSati, "vantrel.sadesati")

namespace {

constexpr int kMoon = 7, kSaturn = 6;

// "yyyymmdd" as a date; nothing for any other text.
std::optional<OleDate> DateOfDigits(const QString& digits) {
  if (digits.size() != 8) return std::nullopt;
  for (QChar c : digits) {
    if (!c.isDigit()) return std::nullopt;
  }
  const int year = digits.left(4).toInt();
  const int month = digits.mid(4, 2).toInt();
  const int day = digits.mid(6, 2).toInt();
  if (!OleDate::IsValidDate(year, month, day)) return std::nullopt;
  return OleDate::FromParts(year, month, day);
}

}  // namespace

QString PassageHead(Passage passage) {
  switch (passage) {
    case Passage::Phase1:
      return QStringLiteral("Phase1");
    case Passage::Phase2:
      return QStringLiteral("Phase2");
    case Passage::Phase3:
      return QStringLiteral("Phase3");
    case Passage::Kantak:
      return QStringLiteral("Kantak");
    case Passage::Ashtam:
      return QStringLiteral("Ashtam");
  }
  return QString();
}

int PassageSign(Passage passage, int moonSign) {
  switch (passage) {
    case Passage::Phase1:
      return Functions::WrapSign(moonSign - 1);
    case Passage::Phase2:
      return Functions::WrapSign(moonSign);
    case Passage::Phase3:
      return Functions::WrapSign(moonSign + 1);
    case Passage::Kantak:
      return Functions::WrapSign(moonSign + 3);
    case Passage::Ashtam:
      return Functions::WrapSign(moonSign + 7);
  }
  return moonSign;
}

std::optional<Passage> PassageOfSign(int sign, int moonSign) {
  for (Passage p : kPassages) {
    if (PassageSign(p, moonSign) == sign) return p;
  }
  return std::nullopt;
}

std::optional<QString> TableOf(int ayanType) {
  switch (ayanType) {
    case 1:
    case 15:
      return QStringLiteral("LEPH");
    case 2:
      return QStringLiteral("BEPH");
    case 3:
      return QStringLiteral("KEPH");
    case 12:
      return QStringLiteral("SEPH");
    default:
      return std::nullopt;
  }
}

namespace {

// The table name goes into the statement as text: it must be one of the four fixed names.
void CheckTableName(const QString& table) {
  const QStringList known = {QStringLiteral("LEPH"), QStringLiteral("BEPH"), QStringLiteral("KEPH"),
                             QStringLiteral("SEPH")};
  if (!known.contains(table)) throw std::invalid_argument("no Saturn entry table of that name");
}

}  // namespace

SignEntries ReadEntries(const Database& file, const QString& table, int sign) {
  CheckTableName(table);
  // In stored order, which the file keeps by date within each sign.
  QSqlQuery query = file.Execute(
      QStringLiteral("SELECT dt, val, exitDT FROM %1 WHERE RASHI = ? ORDER BY rowid").arg(table), {QString::number(sign)});
  SignEntries read;
  std::optional<Entry> last;
  while (SqlRunner::NextRow(query)) {
    const QString dt = query.value(0).toString();
    const QString exitDT = query.value(2).toString();
    bool isNumber = false;
    const double longitude = query.value(1).toDouble(&isNumber);
    const std::optional<OleDate> entered = DateOfDigits(dt);
    const std::optional<OleDate> left = DateOfDigits(exitDT);
    if (!entered || !left || !isNumber || !(longitude >= 0.0 && longitude < 360.0) || *left < *entered) {
      qCWarning(lcSadeSati, "%s: an entry of sign %d passed over (dt %s, val %s, exitDT %s)", qPrintable(table), sign,
                qPrintable(dt), qPrintable(query.value(1).toString()), qPrintable(exitDT));
      ++read.damaged;
      continue;
    }
    const Entry entry{sign, *entered, longitude, *left};
    if (last && (entry.entered < last->entered || entry.entered < last->left)) {
      qCWarning(lcSadeSati, "%s: an entry of sign %d out of order (dt %s)", qPrintable(table), sign, qPrintable(dt));
      ++read.damaged;
    }
    if (!last || entry.entered >= last->entered) last = entry;
    read.entries.push_back(entry);
  }
  std::stable_sort(read.entries.begin(), read.entries.end(),
                   [](const Entry& a, const Entry& b) { return a.entered < b.entered; });
  return read;
}

std::optional<int> LastEntryYear(const Database& file, const QString& table) {
  CheckTableName(table);
  QSqlQuery query = file.Execute(QStringLiteral("SELECT MAX(dt) FROM %1").arg(table));
  if (!SqlRunner::NextRow(query) || query.value(0).isNull()) return std::nullopt;
  const std::optional<OleDate> last = DateOfDigits(query.value(0).toString());
  if (!last) return std::nullopt;
  return last->Year();
}

std::optional<int> PayaHead(int transitMoonSign, int natalMoonSign) {
  if (transitMoonSign < 1 || transitMoonSign > 12) return std::nullopt;
  switch (Functions::WrapSign(transitMoonSign - natalMoonSign + 1)) {
    case 1:
    case 6:
    case 11:
      return 1;
    case 2:
    case 5:
    case 9:
      return 2;
    case 3:
    case 7:
    case 10:
      return 3;
    default:
      return 4;
  }
}

std::vector<Row> Passages(const std::vector<Entry>& entries, int moonSign, OleDate birthDay, int natalSaturnSign) {
  std::vector<Row> rows;
  for (const Entry& entry : entries) {
    const std::optional<Passage> passage = PassageOfSign(entry.sign, moonSign);
    if (!passage) continue;
    // The file gives days only: on the day Saturn leaves, natal Saturn tells whether it had
    // left at the birth.
    const bool ended = entry.left < birthDay || (entry.left == birthDay && entry.sign != natalSaturnSign);
    if (!ended) rows.push_back({*passage, entry, std::nullopt});
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.entry.entered < b.entry.entered; });
  if (rows.size() > static_cast<size_t>(kMaxRows)) rows.resize(static_cast<size_t>(kMaxRows));
  return rows;
}

void ListPassages(const clsPlanets& chart, const Database& file, Listing& listing) {
  const std::optional<QString> table = TableOf(chart.AyanType());
  if (!table) return;
  const std::optional<ChartMoment> ut = chart.UniversalTime();
  if (!ut) throw std::runtime_error("the chart has not been cast");
  const OleDate birthDay = ut->DateTime().AddMinutes(kFileZoneMinutes).DateOnly();
  const int moonSign = chart.PlanetRashiNum(kMoon);
  const std::optional<int> lastYear = LastEntryYear(file, *table);
  if (!lastYear) {
    qCWarning(lcSadeSati, "%s: table %s holds no entry that can be read", qPrintable(file.Path()), qPrintable(*table));
    throw EntryFileError("it holds no entry of Saturn for the chosen ayanamsha that can be read");
  }

  std::vector<Entry> entries;
  for (Passage passage : kPassages) {
    const int sign = PassageSign(passage, moonSign);
    SignEntries read = ReadEntries(file, *table, sign);
    listing.damagedRows += read.damaged;
    // Saturn enters every sign once in about thirty years: a sign without a single entry
    // would leave its passages out unseen.
    if (read.entries.empty()) {
      qCWarning(lcSadeSati, "%s: table %s holds no entry into sign %d", qPrintable(file.Path()), qPrintable(*table),
                sign);
      throw EntryFileError("for the chosen ayanamsha it holds no entry of Saturn into one of the signs counted from "
                           "the Moon");
    }
    entries.insert(entries.end(), read.entries.begin(), read.entries.end());
  }
  std::vector<Row> rows = Passages(entries, moonSign, birthDay, chart.PlanetRashiNum(kSaturn));
  if (rows.size() < static_cast<size_t>(kMaxRows)) listing.tableEndsIn = lastYear;

  // The Moon of each entry date comes from a chart of its own, cast for the birth's place,
  // clock time and time correction on that date: the correction moves the date with the
  // time, so a birth just after midnight an hour's correction takes back is cast on the day
  // before. The entries run past the data files' years, where the analytic ephemeris
  // answers; the Moon's sign needs no more.
  static const SwissEphemeris payaEphemeris(SwissEphemeris::BeyondTheFiles::Analytic);
  std::unique_ptr<clsPlanets> work = chart.MakeWorkChart(payaEphemeris);
  chart.CopySettingTo(*work);
  const clsPerson& birth = chart.Person();
  clsPerson& person = work->Person();
  person.setHour(birth.HourValue());
  person.setMinutes(birth.MinutesValue());
  person.setseconds(birth.SecondsValue());
  person.setTimeCorr(birth.TimeCorr());
  person.setTimeCorrInde(birth.TimeCorrInde());
  for (Row& row : rows) {
    person.setYear(row.entry.entered.Year());
    person.setMonth(row.entry.entered.Month());
    person.setDay(row.entry.entered.Day());
    work->Calculate();
    row.paya = PayaHead(work->PlanetRashiNum(kMoon), moonSign);
    listing.rows.push_back(row);
  }
}

}  // namespace SadeSati
