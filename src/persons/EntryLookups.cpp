// SPDX-License-Identifier: GPL-3.0-or-later
#include "persons/EntryLookups.h"

#include <QSqlQuery>

#include "platform/Database.h"

namespace EntryLookups {

namespace {

QStringList FirstColumn(QSqlQuery query) {
  QStringList names;
  while (query.next()) names << query.value(0).toString();
  return names;
}

CityRow CityOf(const Recordset& r) {
  auto t = [&r](const char* column) { return r.Text(QString::fromLatin1(column)); };
  return {t("City"), t("Lat"), t("Longy"), t("NOSO"), t("EaWe"), t("Country"), t("GMTDIFF")};
}

std::optional<CountryRow> FirstCountry(const Recordset& r) {
  if (r.Eof()) return std::nullopt;
  return CountryRow{r.Text(QStringLiteral("Name")), r.Text(QStringLiteral("GMTDIF"))};
}

}  // namespace

QString BeginsWith(const QString& text) {
  QString pattern;
  pattern.reserve(text.size() + 4);
  for (const QChar c : text) {
    if (c == u'\\' || c == u'%' || c == u'_') pattern += u'\\';
    pattern += c;
  }
  return pattern + u'%';
}

PersonNames PersonLists(const Database& db) {
  PersonNames names;
  QSqlQuery rows = db.Execute(QStringLiteral("SELECT Name, Sex FROM Person ORDER BY Name, rowid"));
  while (rows.next()) {
    const QString name = rows.value(0).toString();
    names.all << name;
    (rows.value(1).toInt() == 1 ? names.boys : names.girls) << name;
  }
  return names;
}

QStringList CountryNames(const Database& db) {
  return FirstColumn(db.Execute(QStringLiteral("SELECT Name FROM Country ORDER BY Name, rowid")));
}

QStringList CityNames(const Database& db, const QString& country) {
  return FirstColumn(
      db.Execute(QStringLiteral("SELECT City FROM City WHERE Country = ? ORDER BY City, rowid"), {country}));
}

std::optional<QString> FirstPersonName(const Database& db) {
  const std::optional<QVariant> name =
      db.FirstValue(QStringLiteral("SELECT Name FROM Person ORDER BY Name, rowid LIMIT 1"));
  if (!name) return std::nullopt;
  return name->toString();
}

Recordset PersonsBeginningWith(const Database& db, const QString& text) {
  return db.OpenQuery(QStringLiteral("SELECT * FROM Person WHERE Name LIKE ? ESCAPE '\\' "
                                     "ORDER BY Name = ? DESC, Name, rowid"),
                      {BeginsWith(text), text});
}

std::optional<CityRow> FindCity(const Database& db, const QString& text, const QString& country) {
  const Recordset r = db.OpenQuery(QStringLiteral("SELECT * FROM City WHERE Country = ? AND City LIKE ? ESCAPE '\\' "
                                                  "ORDER BY City = ? DESC, City, rowid LIMIT 1"),
                                   {country, BeginsWith(text), text});
  if (r.Eof()) return std::nullopt;
  return CityOf(r);
}

std::optional<CountryRow> FindCountry(const Database& db, const QString& text) {
  return FirstCountry(db.OpenQuery(QStringLiteral("SELECT Name, GMTDIF FROM Country WHERE Name LIKE ? ESCAPE '\\' "
                                                  "ORDER BY Name = ? DESC, Name, rowid LIMIT 1"),
                                   {BeginsWith(text), text}));
}

std::optional<CountryRow> CountryNamed(const Database& db, const QString& name) {
  return FirstCountry(
      db.OpenQuery(QStringLiteral("SELECT Name, GMTDIF FROM Country WHERE Name = ? ORDER BY rowid LIMIT 1"), {name}));
}

QString CoordinateText(const QString& stored) {
  bool ok = false;
  const QString digits = stored.trimmed();
  const int value = digits.toInt(&ok);
  if (!ok || value < 0 || digits.size() > 5) return QStringLiteral("000:00");
  return CoordinateText(value / 100, value % 100);
}

QString CoordinateText(int degrees, int minutes) {
  return QStringLiteral("%1:%2").arg(degrees, 3, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

}  // namespace EntryLookups
