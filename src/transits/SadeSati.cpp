// SPDX-License-Identifier: GPL-3.0-or-later
#include "transits/SadeSati.h"

#include <QLoggingCategory>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Database.h"

Q_LOGGING_CATEGORY(lcSadeSati, "vantrel.sadesati")

namespace SadeSati {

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

int SaturnHouse(int saturnSign, int moonSign) { return Functions::WrapSign(saturnSign - moonSign + 1); }

std::vector<Search> Schedule(int saturnHouse, int birthYear) {
  using P = Passage;
  std::vector<Search> searches;
  auto add = [&](P passage, int offset) { searches.push_back({passage, birthYear + offset}); };
  // Saturn moves on from its natal place: the nearer its house to the 12th from the Moon,
  // the sooner the next Sade Sati begins, and the later the first 30-year group starts.
  int lead = 0;
  bool secondGroup = true;
  if (saturnHouse >= 9) {
    for (P p : {P::Phase1, P::Phase2, P::Phase3, P::Kantak, P::Ashtam}) add(p, 0);
    secondGroup = false;
  } else if (saturnHouse == 1) {
    for (P p : {P::Phase2, P::Phase3, P::Kantak, P::Ashtam}) add(p, 0);
    lead = 10;
  } else if (saturnHouse == 2) {
    add(P::Phase3, 4);
    add(P::Kantak, 10);
    add(P::Ashtam, 17);
    lead = 5;
  } else if (saturnHouse <= 4) {
    add(P::Kantak, 0);
    add(P::Ashtam, 4);
    lead = 4;
  } else {
    add(P::Ashtam, 0);
    lead = 2;
  }
  if (secondGroup) {
    add(P::Phase1, 2);
    add(P::Phase2, 4);
    add(P::Phase3, 7);
    add(P::Kantak, 12);
    add(P::Ashtam, 22);
  }
  add(P::Phase1, 30 + lead);
  add(P::Phase2, 34);
  add(P::Phase3, 36);
  add(P::Kantak, 42);
  add(P::Ashtam, 52);
  add(P::Phase1, 62);
  add(P::Phase2, 64);
  add(P::Phase3, 66);
  add(P::Kantak, 72);
  add(P::Ashtam, 82);
  return searches;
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

std::vector<Entry> ReadEntries(const Database& file, const QString& table, int sign) {
  // The table name is one of the four fixed names, never text from outside.
  const QStringList known = {QStringLiteral("LEPH"), QStringLiteral("BEPH"), QStringLiteral("KEPH"),
                             QStringLiteral("SEPH")};
  if (!known.contains(table)) {
    throw std::invalid_argument("no Saturn entry table of that name");
  }
  QSqlQuery query = file.Execute(
      QStringLiteral("SELECT dt, val, exitDT FROM %1 WHERE RASHI = ? ORDER BY dt").arg(table), {QString::number(sign)});
  std::vector<Entry> entries;
  while (query.next()) {
    const QString dt = query.value(0).toString();
    const QString exitDT = query.value(2).toString();
    bool isNumber = false;
    const double longitude = query.value(1).toDouble(&isNumber);
    const std::optional<OleDate> entered = DateOfDigits(dt);
    const std::optional<OleDate> left = DateOfDigits(exitDT);
    if (!entered || !left || !isNumber || !(longitude >= 0.0 && longitude < 360.0)) {
      qCWarning(lcSadeSati, "%s: an entry of sign %d passed over (dt %s, val %s, exitDT %s)", qPrintable(table), sign,
                qPrintable(dt), qPrintable(query.value(1).toString()), qPrintable(exitDT));
      continue;
    }
    entries.push_back({sign, *entered, longitude, *left});
  }
  return entries;
}

std::vector<Entry> Select(const std::vector<Entry>& entries, int startYear) {
  std::vector<Entry> taken;
  std::optional<int> last;
  for (const Entry& entry : entries) {
    const int d = entry.entered.Year() - startYear;
    if (d < -2 || d >= 29) continue;
    if (last && std::abs(d - *last) > 10) continue;
    taken.push_back(entry);
    last = d;
  }
  return taken;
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

void ListPassages(const clsPlanets& chart, const Database& file, std::vector<Row>& rows) {
  const std::optional<QString> table = TableOf(chart.AyanType());
  if (!table) return;
  const int birthYear = chart.Person().YearValue();
  const int moonSign = chart.PlanetRashiNum(kMoon);
  const int house = SaturnHouse(chart.PlanetRashiNum(kSaturn), moonSign);

  // The Moon of each entry date comes from a chart of its own, cast for the birth's clock
  // time and place on that date.
  std::unique_ptr<clsPlanets> work = chart.MakeWorkChart();
  chart.CopySettingTo(*work);
  auto paya = [&](OleDate entered) {
    clsPerson& person = work->Person();
    person.setYear(entered.Year());
    person.setMonth(entered.Month());
    person.setDay(entered.Day());
    work->Calculate();
    return PayaHead(work->PlanetRashiNum(kMoon), moonSign);
  };

  for (const Search& search : Schedule(house, birthYear)) {
    if (rows.size() >= static_cast<size_t>(kMaxRows)) return;
    const std::vector<Entry> entries = ReadEntries(file, *table, PassageSign(search.passage, moonSign));
    if (entries.empty()) return;
    for (const Entry& entry : Select(entries, search.startYear)) {
      if (rows.size() >= static_cast<size_t>(kMaxRows)) return;
      rows.push_back({search.passage, entry, paya(entry.entered)});
    }
  }
}

}  // namespace SadeSati
