// SPDX-License-Identifier: GPL-3.0-or-later
// An older atlas, or one edited by hand, made usable at open: names with blanks around them,
// City rows that spell their country otherwise than its row, and countries listed nowhere. A
// name the rule for names refuses is left as the file has it, and logged. Everything is decided from the names read into memory, in one pass, before the file is
// locked; a file that needs nothing is not written at all.
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

#include "persons/Atlas.h"
#include "persons/AtlasNames.h"
#include "persons/NameRule.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"

Q_LOGGING_CATEGORY(lcAtlas, "vantrel.atlas")

namespace {

// What mending makes of a stored name: no blanks around it, composed. Its inner blanks stay
// as the file has them: a stored spelling changes only as far as it must.
QString Mended(const QString& name) {
  // Plain letters, most of the atlas, are composed already.
  const bool plain = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
  return plain ? name.trimmed() : name.trimmed().normalized(QString::NormalizationForm_C);
}

}  // namespace

void Atlas::MakeUsable() {
  if (db_.ReadOnly()) return;
  ReadWhole(true);
  const Names& names = *names_;

  // A name the rule for names refuses (a tab inside, a character that shows as nothing) is no
  // name a user could type or choose again: mending would only spread it, so it is left as
  // stored and the log says where.
  const auto passes = [this](const QString& mended, const QString& kind) {
    const std::optional<QString> why = NameRule::Refusal(mended, kind);
    if (why) {
      qCWarning(lcAtlas).noquote() << QStringLiteral("The atlas %1 holds the %2 name '%3', which the rule for names "
                                                     "refuses; it was left as stored. %4")
                                          .arg(db_.Path(), kind, mended, *why);
    }
    return !why;
  };

  // Countries trimmed, unless another row bears the trimmed name already: two rows of one
  // spelling could not tell their places apart, so the padded one keeps its name and places.
  QHash<qint64, QString> countryNames;
  QSet<QString> spelled;
  for (const Country& country : names.countries) spelled.insert(country.name);
  for (const Country& country : names.countries) {
    const QString mended = Mended(country.name);
    if (mended == country.name || mended.isEmpty() || spelled.contains(mended)) continue;
    if (!passes(mended, QStringLiteral("country"))) continue;
    countryNames.insert(country.key, mended);
    spelled.insert(mended);
  }
  const auto nameOf = [&](const Country& country) { return countryNames.value(country.key, country.name); };

  // Each spelling of a City row's country: spelled as the row that owns it now, or, when none
  // does, as the country listed for it, one per name (its first place's spelling and zone).
  struct Unlisted {
    QString name;
    qint64 firstPlace = 0;
  };
  QHash<QString, Unlisted> unlisted;  // by Folded name, in the order first met
  QList<QString> unlistedOrder;
  QHash<QString, QString> respelled;  // the City spelling, and the one it gets
  QSet<QString> decided;
  // The places of one country after mending: the row that owns them, else the folded name of
  // the country listed for them (or of their spelling, when it stays unlisted).
  const auto countryOf = [](const Names::PlaceEntry& place) {
    return place.owner != 0 ? QString::number(place.owner) : QChar(0x01) + NameRule::PlaceFolded(Mended(place.spelled));
  };
  struct Padded {
    qint64 key = 0;
    QString name;  // trimmed
    QString country;
  };
  QList<Padded> padded;
  for (const Names::PlaceEntry& place : names.places) {
    const QString mendedName = Mended(place.name);
    if (mendedName != place.name && !mendedName.isEmpty()) padded.append({place.key, mendedName, countryOf(place)});
    if (decided.contains(place.spelled)) continue;
    decided.insert(place.spelled);
    if (const Country* owner = names.CountryOf(place.owner)) {
      if (nameOf(*owner) != place.spelled) respelled.insert(place.spelled, nameOf(*owner));
      continue;
    }
    const QString mended = Mended(place.spelled);
    if (mended.isEmpty() || !passes(mended, QStringLiteral("country"))) continue;
    const QString folded = NameRule::PlaceFolded(mended);
    auto group = unlisted.find(folded);
    if (group == unlisted.end()) {
      group = unlisted.insert(folded, {mended, place.key});
      unlistedOrder.append(folded);
    }
    if (group->name != place.spelled) respelled.insert(place.spelled, group->name);
  }

  // Places trimmed, unless another place of their country bears the trimmed name already:
  // like a padded country twin, the padded place keeps its name, so the two stay apart.
  QList<std::pair<qint64, QString>> placeNames;
  if (!padded.isEmpty()) {
    const auto spelledIn = [](const QString& country, const QString& name) { return country + QChar(0x1F) + name; };
    QSet<QString> wanted;
    for (const Padded& place : padded) wanted.insert(spelledIn(place.country, place.name));
    QSet<QString> borne;
    for (const Names::PlaceEntry& place : names.places) {
      const QString both = spelledIn(countryOf(place), place.name);
      if (wanted.contains(both)) borne.insert(both);
    }
    for (const Padded& place : padded) {
      const QString both = spelledIn(place.country, place.name);
      if (borne.contains(both) || !passes(place.name, QStringLiteral("place"))) continue;
      borne.insert(both);
      placeNames.append({place.key, place.name});
    }
  }
  if (countryNames.isEmpty() && unlisted.isEmpty() && respelled.isEmpty() && placeNames.isEmpty()) return;

  // Without waiting for another program: a file held now is read as it stands.
  const NoWaitForFile noWait(db_);
  db_.InTransaction([&] {
    // Read again under the lock: another program may have written since.
    if (Counters() != std::pair{seen_->others, seen_->own}) throw DatabaseError("the atlas changed while it was mended", DatabaseError::Cause::Busy);
    for (auto it = countryNames.cbegin(); it != countryNames.cend(); ++it) {
      db_.Execute(QStringLiteral("UPDATE Country SET Name = ? WHERE rowid = ?"), {it.value(), it.key()});
    }
    for (const QString& folded : unlistedOrder) {
      const Unlisted& country = unlisted[folded];
      const std::optional<QVariant> zone =
          db_.FirstValue(QStringLiteral("SELECT GMTDIFF FROM City WHERE rowid = ?"), {country.firstPlace});
      const QString gmt = zone && !zone->toString().isEmpty() ? zone->toString() : QStringLiteral("+00.00");
      db_.Execute(QStringLiteral("INSERT INTO Country (Name, GMTDIF) VALUES (?, ?)"), {country.name, gmt});
    }
    // By the index (which compares without case), then letter for letter.
    for (auto it = respelled.cbegin(); it != respelled.cend(); ++it) {
      db_.Execute(QStringLiteral("UPDATE City SET Country = ? WHERE Country = ? AND Country = ? COLLATE BINARY"),
                  {it.value(), it.key(), it.key()});
    }
    for (const auto& [key, name] : placeNames) {
      db_.Execute(QStringLiteral("UPDATE City SET City = ? WHERE rowid = ?"), {name, key});
    }
    return true;
  });
  qCInfo(lcAtlas).noquote() << QStringLiteral(
                                   "The atlas %1 was mended at open: %2 country names trimmed, %3 countries listed "
                                   "for places under none, %4 spellings of a place's country made the listed one's, "
                                   "%5 place names trimmed.")
                                   .arg(db_.Path())
                                   .arg(countryNames.size())
                                   .arg(unlisted.size())
                                   .arg(respelled.size())
                                   .arg(placeNames.size());
}
