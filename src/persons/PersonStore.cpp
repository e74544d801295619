// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/PersonStore.h"

#include <algorithm>
#include <initializer_list>

#include "engine/SideLetter.h"
#include "persons/NameRule.h"
#include "persons/EntryRules.h"
#include "persons/PersonKeys.h"
#include "platform/Database.h"
#include "platform/Numeric.h"

namespace PersonStore {

namespace {

// The number of `count` characters at `from` (from the end when `from` is negative), or a
// ConversionError naming the field.
int Piece(const QString& text, int from, int count, const char* field) {
  // A negative start counts back from the end: -4 in a text of 10 characters begins at index 6, so
  // the year is found by its distance from the end.
  const int start = from < 0 ? text.size() + from : from;
  const std::optional<int> value = EntryRules::DigitsAt(text, start, count);
  if (!value) throw ConversionError(std::string("the ") + field + " \"" + text.toStdString() + "\" holds no number there");
  return *value;
}

}  // namespace

// The order here is a contract: PersonRow fills its values by position, SavePerson binds them by
// position and takes index 0 as the name. A column added or moved here must be added or moved in
// PersonRow too.
const QStringList& PersonColumns() {
  static const QStringList columns = {
      QStringLiteral("Name"),    QStringLiteral("Sex"),     QStringLiteral("Day"),     QStringLiteral("Month"),
      QStringLiteral("Year"),    QStringLiteral("Hour"),    QStringLiteral("Minutes"), QStringLiteral("seconds"),
      QStringLiteral("AMPM"),    QStringLiteral("Country"), QStringLiteral("LatDeg"),  QStringLiteral("LatMT"),
      QStringLiteral("TextNS"),  QStringLiteral("LongDeg"), QStringLiteral("LongMT"),  QStringLiteral("TextEW"),
      QStringLiteral("City"),    QStringLiteral("GMTDIFF"), QStringLiteral("TCorrVal"), QStringLiteral("Tcorrinde")};
  return columns;
}

// Gives one value for each of PersonColumns, in that order. The pieces are cut at fixed places:
// "05/11/1987" gives 5, 11 and 1987. A piece that holds no number throws from Piece, so no partly
// filled row comes back.
QVariantList PersonRow(const EntryRules::BirthEntry& e) {
  // Blanks around a name are no part of it: "Ravi " is the person "Ravi". The place and its
  // country are kept as the atlas keeps them.
  return {e.name.trimmed(),
          e.male ? 1 : 2,
          Piece(e.date, 0, 2, "date"),
          Piece(e.date, 3, 2, "date"),
          Piece(e.date, -4, 4, "date"),
          Piece(e.time, 0, 2, "time"),
          Piece(e.time, 3, 2, "time"),
          0,
          e.am ? 1 : 2,
          NameRule::Stored(e.country),
          Piece(e.latitude, 0, 3, "latitude"),
          Piece(e.latitude, -2, 2, "latitude"),
          e.ns,
          Piece(e.longitude, 0, 3, "longitude"),
          Piece(e.longitude, -2, 2, "longitude"),
          e.ew,
          NameRule::Stored(e.place),
          e.gmt,
          e.timeCorrection,
          e.timeCorrectionIndex};
}

std::optional<QVariantList> StoredPerson(const Database& db, const QString& name) {
  // The same list names the columns in the query and reads them back, so the row has the layout
  // PersonRow gives and the two can be compared.
  const QStringList& columns = PersonColumns();
  const Recordset found = PersonKeys::FirstRowNamed(db, name, columns.join(QStringLiteral(", ")));
  if (found.Eof()) return std::nullopt;
  QVariantList row;
  for (const QString& column : columns) row << found.Field(column);
  return row;
}

// Compares the birth alone: Name, Sex, seconds, AMPM and Tcorrinde play no part. Each group that
// differs adds one phrase, in a fixed order, and an empty list means the same birth.
QStringList BirthDifferences(const QVariantList& a, const QVariantList& b) {
  const QStringList& columns = PersonColumns();
  auto at = [&columns](const QVariantList& row, const char* column) {
    // A column not in the list, or a row too short, gives an invalid QVariant here rather than a
    // failure.
    return row.value(columns.indexOf(QLatin1String(column)));
  };
  auto sameNumber = [&](const char* column) {
    bool okA = false;
    bool okB = false;
    const int x = at(a, column).toInt(&okA);
    const int y = at(b, column).toInt(&okB);
    // The flags are compared as well because a failed toInt gives 0: without them an unreadable
    // value would equal a stored 0. Two unreadable values count as the same.
    return okA == okB && x == y;
  };
  // Offsets read as hours, so "+05.30" and " 05.30" are one offset; a correction that was
  // never stored is none.
  auto hours = [&](const QVariantList& row, const char* column, bool correction) -> std::optional<double> {
    const QVariant value = at(row, column);
    if (correction && (value.isNull() || value.toString().trimmed().isEmpty())) return 0.0;
    return correction ? EntryRules::TimeCorrectionHours(value.toString()) : EntryRules::GmtHours(value.toString());
  };
  // The parameter hides the outer column list only inside this lambda; sameNumber still looks
  // names up in the full list, through at.
  const auto allSame = [&](std::initializer_list<const char*> columns) {
    return std::all_of(columns.begin(), columns.end(), sameNumber);
  };
  QStringList differ;
  if (!allSame({"Day", "Month", "Year"})) differ << QStringLiteral("birth date");
  if (!allSame({"Hour", "Minutes"})) differ << QStringLiteral("birth time");
  // These are optionals: two without a value are equal, and one without a value differs from every
  // number. A blank correction has become 0.0, so it equals one that reads as zero.
  if (hours(a, "TCorrVal", true) != hours(b, "TCorrVal", true)) differ << QStringLiteral("time correction");
  // The place and its country are one by the atlas's rule, as every look-up finds them: "Sao
  // Paulo" is the stored "São Paulo".
  if (NameRule::PlaceFolded(at(a, "City").toString()) != NameRule::PlaceFolded(at(b, "City").toString()) ||
      NameRule::PlaceFolded(at(a, "Country").toString()) != NameRule::PlaceFolded(at(b, "Country").toString())) {
    differ << QStringLiteral("place of birth");
  }
  // Sides by the one rule (" e " is E); a text that names no side ("x", "") matches nothing, so
  // a birth stored with one is never taken for the birth typed.
  if (!allSame({"LatDeg", "LatMT", "LongDeg", "LongMT"}) ||
      !SideLetter::Same(at(a, "TextNS").toString(), at(b, "TextNS").toString(), SideLetter::Axis::NorthSouth) ||
      !SideLetter::Same(at(a, "TextEW").toString(), at(b, "TextEW").toString(), SideLetter::Axis::EastWest)) {
    differ << QStringLiteral("latitude or longitude");
  }
  // A blank GMT difference gets no default of zero, unlike a blank correction; its text goes to
  // GmtHours as it stands.
  if (hours(a, "GMTDIFF", false) != hours(b, "GMTDIFF", false)) differ << QStringLiteral("GMT difference");
  return differ;
}

// True also for two persons of different names born at the same time and place.
bool SameBirth(const QVariantList& a, const QVariantList& b) { return BirthDifferences(a, b).isEmpty(); }


// Lengths are measured without the blanks around them: a name of 100 letters with a blank on
// either side counts as 100. The first reason found is returned, name before place before country.
std::optional<QString> Refusal(const QString& name, const QString& place, const QString& country) {
  if (std::optional<QString> why = NameRule::TooLong(name.trimmed(), QStringLiteral("person's"))) return why;
  if (std::optional<QString> why = NameRule::TooLong(place.trimmed(), QStringLiteral("place"))) return why;
  return NameRule::TooLong(country.trimmed(), QStringLiteral("country"));
}

std::optional<QString> Refusal(const QVariantList& row) {
  const QStringList& columns = PersonColumns();
  const auto text = [&](const char* column) { return row.value(columns.indexOf(QLatin1String(column))).toString(); };
  return Refusal(text("Name"), text("City"), text("Country"));
}

// Replaces the first stored person whose folded name matches, or adds a new row when there is
// none. The row must hold its values in the order of PersonColumns. A refusal is thrown before the
// transaction begins, so nothing has been written by then.
void SavePerson(const Database& db, const QVariantList& given) {
  const QStringList& columns = PersonColumns();
  if (const std::optional<QString> why = Refusal(given)) throw Refused(*why);
  QVariantList row = given;
  row[0] = given.value(0).toString().trimmed();
  // Finding the key and writing under it share one transaction, so the key still belongs to the
  // same person when the row is written.
  db.InTransaction([&] {
    if (const std::optional<qint64> key = PersonKeys::FirstNamed(db, row[0].toString())) {
      QStringList sets;
      for (const QString& c : columns) sets << c + QStringLiteral(" = ?");
      // The key is bound last, after the column values, to match the final placeholder in the
      // WHERE clause. Name is among the columns set, so the new spelling replaces the stored one.
      QVariantList values = row;
      values << *key;
      db.Execute(QStringLiteral("UPDATE Person SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))), values);
      return true;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    db.Execute(QStringLiteral("INSERT INTO Person (%1) VALUES (%2)")
                   .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               row);
    return true;
  });
}

// Removes one row at most: where several persons share the name, the first stored goes and the
// others stay. Returns false when no one has the name.
bool DeletePerson(const Database& db, const QString& name) {
  return db.InTransaction([&] {
    const std::optional<qint64> key = PersonKeys::FirstNamed(db, name);
    if (!key) return false;
    db.Execute(QStringLiteral("DELETE FROM Person WHERE rowid = ?"), {*key});
    return true;
  });
}

}  // namespace PersonStore
