// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the file of the other names of places, EPHE/COMMON/NAMES.Dat, which the atlas's
// look-ups read by key (NameMatch::OtherPlaces):
//   vantrel_makenames OUTPUT OTHERNAME.tsv CITY.tsv PEOPLE.tsv
// OTHERNAME.tsv: Name, Country, City, the City as the place's own row of CITY.tsv spells it;
// PEOPLE.tsv: Country, City, People, line for line as CITY.tsv. The file holds what the
// look-ups read of the places of CITY.tsv, and no more, since it ships with the program and is
// opened at the first name looked up (Place: Id, its line in CITY.tsv, which stores each
// country's places most populous first; Country, City; People): every place that some other
// name names, with its point (Lat and Lon in signed degrees, north and east positive, as the
// row's minutes give them), so that a look-up can tell a row of the user's own atlas that
// stands elsewhere; and the other places whose people are counted, without a point, so that a
// look-up can weigh a place by its name (a place missing counts as none). Of twins of one
// country and City only the first: a look-up reads no other. And, by the name's loose key
// (NameMatch::Loose), the places that bear it (OtherName: Key, Place). Left out of OtherName:
// a name that may be no other name (NameMatch::MayBeOtherName: a code, another script), one
// whose key is that of a place's own name in its country (the look-up finds that place
// first), and a row whose place CITY.tsv does not hold (counted on the standard error).
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "persons/NameMatch.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

namespace {

// The lines of a tab-separated file after its header, each split; the header must name `columns` first.
QList<QStringList> Rows(const QString& path, const QStringList& columns) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw DatabaseError("cannot read " + path.toStdString());
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  if (lines.isEmpty() || lines.front().split(u'\t').mid(0, columns.size()) != columns) {
    throw DatabaseError(path.toStdString() + " does not begin with the columns " + columns.join(u' ').toStdString());
  }
  QList<QStringList> rows;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].isEmpty() || lines[i].startsWith(u'#')) continue;
    rows.append(lines[i].split(u'\t'));
  }
  return rows;
}

// Signed degrees of a row's DDDMM field and its side letter (S and W negative).
double Degrees(const QString& dddmm, const QString& side) {
  const double degrees = dddmm.left(dddmm.size() - 2).toInt() + dddmm.right(2).toInt() / 60.0;
  return side == QStringLiteral("S") || side == QStringLiteral("W") ? -degrees : degrees;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) {
    std::fprintf(stderr, "usage: vantrel_makenames OUTPUT OTHERNAME.tsv CITY.tsv PEOPLE.tsv\n");
    return 2;
  }
  const QString output = args[1];
  const QString temporary = output + QStringLiteral(".part");
  QFile::remove(temporary);
  try {
    // Each place by its country and City: its line; and the loose keys of each country's own names.
    QHash<std::pair<QString, QString>, qint64> lineOf;
    QSet<std::pair<QString, QString>> ownKeys;
    const QList<QStringList> cities =
        Rows(args[3], {QStringLiteral("City"), QStringLiteral("Lat"), QStringLiteral("NOSO"), QStringLiteral("EaWe"),
                       QStringLiteral("Country"), QStringLiteral("Longy")});
    const QList<QStringList> people =
        Rows(args[4], {QStringLiteral("Country"), QStringLiteral("City"), QStringLiteral("People")});
    if (people.size() != cities.size()) throw DatabaseError("the people file does not hold a line for each place");
    // A place as the look-ups read it back.
    using Place = NameMatch::OtherPlace;
    std::map<qint64, Place> places;
    qint64 line = 0;
    for (const QStringList& row : cities) {
      const QStringList& counted = people[line];
      ++line;
      if (row.size() < 6 || counted.size() < 3 || counted[0] != row[4] || counted[1] != row[0]) {
        throw DatabaseError("line " + std::to_string(line) + " of the people file is not that of the place file");
      }
      const QString& country = row[4];
      if (lineOf.contains({country, row[0]})) continue;  // a later twin: no look-up reads it
      lineOf.insert({country, row[0]}, line);
      ownKeys.insert({NameRule::PlaceFolded(country), NameMatch::Loose(row[0])});
      places.emplace(line, Place{country, row[0], Degrees(row[1], row[2]), Degrees(row[5], row[3]), counted[2].toLongLong()});
    }
    std::set<std::pair<QString, qint64>> names;
    qint64 unknown = 0;
    qint64 left = 0;
    for (const QStringList& row :
         Rows(args[2], {QStringLiteral("Name"), QStringLiteral("Country"), QStringLiteral("City")})) {
      if (row.size() < 3) continue;
      const auto place = lineOf.constFind({row[1], row[2]});
      if (place == lineOf.cend()) {
        ++unknown;
        continue;
      }
      const QString key = NameMatch::Loose(row[0]);
      if (key.isEmpty() || !NameMatch::MayBeOtherName(row[0]) ||
          ownKeys.contains({NameRule::PlaceFolded(row[1]), key})) {
        ++left;
        continue;
      }
      names.emplace(key, *place);
    }
    qint64 kept = 0;
    {
      Database db = Database::Create(temporary);
      db.BeginTransaction();
      db.Execute(QStringLiteral("CREATE TABLE Place (Id INTEGER PRIMARY KEY, Country TEXT NOT NULL, City TEXT NOT NULL, "
                                "Lat REAL, Lon REAL, People INTEGER NOT NULL)"));
      db.Execute(QStringLiteral("CREATE TABLE OtherName (Key TEXT NOT NULL, Place INTEGER NOT NULL, "
                                "PRIMARY KEY (Key, Place)) WITHOUT ROWID"));
      std::set<qint64> named;
      for (const auto& [key, id] : names) named.insert(id);
      for (const auto& [id, place] : places) {
        const bool isNamed = named.count(id) != 0;
        if (!isNamed && place.people <= 0) continue;
        ++kept;
        db.Execute(QStringLiteral("INSERT INTO Place (Id, Country, City, Lat, Lon, People) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, place.country, place.city, isNamed ? QVariant(place.latitude) : QVariant(),
                    isNamed ? QVariant(place.longitude) : QVariant(), place.people});
      }
      db.Execute(QStringLiteral("CREATE INDEX PlaceByName ON Place (Country, City)"));
      for (const auto& [key, id] : names) {
        db.Execute(QStringLiteral("INSERT INTO OtherName (Key, Place) VALUES (?, ?)"), {key, id});
      }
      db.Commit();
      db.Execute(QStringLiteral("VACUUM"));
    }
    std::fprintf(stderr,
                 "vantrel_makenames: %zu names, %lld of %zu places; %lld rows left out, %lld of places not listed\n",
                 names.size(), static_cast<long long>(kept), places.size(), static_cast<long long>(left),
                 static_cast<long long>(unknown));
    QFile::remove(output);
    if (!QFile::rename(temporary, output)) throw DatabaseError("cannot write " + output.toStdString());
  } catch (const std::exception& e) {
    QFile::remove(temporary);
    std::fprintf(stderr, "vantrel_makenames: %s\n", e.what());
    return 1;
  }
  return 0;
}
