// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's lookups in the language text database.
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"

Q_LOGGING_CATEGORY(lcTextLookup, "vantrel.texts")

namespace {

const QStringList& TextTables() {
  static const QStringList tables = {
      QStringLiteral("CNVT"),      QStringLiteral("YOGAS"), QStringLiteral("VPHALA"),
      QStringLiteral("MarMatch"),  QStringLiteral("ASP"),   QStringLiteral("FORTUNE"),
      QStringLiteral("YOGNAME"),   QStringLiteral("Nakshatra"), QStringLiteral("Bhava"),
      QStringLiteral("Muhu"),      QStringLiteral("Daily"), QStringLiteral("Transits")};
  return tables;
}

// The table's own spelling; only the known tables may be named in a query.
QString CheckedTable(const QString& table) {
  for (const QString& known : TextTables()) {
    if (known.compare(table, Qt::CaseInsensitive) == 0) return known;
  }
  throw DatabaseError("no text table " + table.toStdString());
}

// "Item Not Found", the head asked for and, where the table files its texts by category, the
// category: every quote opened is closed, and a table without categories names none.
QString NotFound(const QString& head) {
  return QStringLiteral("Item Not Found '") + head + u'\'';
}
QString NotFoundIn(const QString& head, const QString& category) {
  if (category.isEmpty()) return NotFound(head);
  return NotFound(head) + QStringLiteral(" in '") + category + u'\'';
}

}  // namespace

std::optional<TextValue> clsPlanets::QueryTextTable(const QString& table, const QString& head, bool withCategory,
                                                    const QString& category) {
  if (!textDb_) throw DatabaseError("the chart has no text database");
  // One statement text per table and key shape, so the database keeps each one prepared.
  QString sql = QStringLiteral("SELECT Val FROM %1 WHERE Head = ?").arg(table);
  QVariantList params{head};
  if (withCategory) {
    sql += QStringLiteral(" AND Category = ?");
    params << category;
  }
  sql += QStringLiteral(" ORDER BY rowid LIMIT 1");
  std::optional<QVariant> value;
  try {
    value = textDb_->FirstValue(sql, params);
  } catch (const DatabaseError& error) {
    // A file damaged while the program runs: the step that asked fails as before, but the
    // user learns why the pages lost their texts. The daily texts are an extra that a
    // database may lack without a word.
    if (table == QLatin1String("Daily")) throw;
    // The engine's words name the statement; they go to the log, the user reads what they mean.
    qCWarning(lcTextLookup, "%s, table %s: %s", qPrintable(textDb_->Path()), qPrintable(table), error.what());
    messages_.Show({QString(),
                    QStringLiteral("The text database %1 could not be read (table %2): the table is missing from "
                                   "the file or the file is damaged.\n\nThe pages show what they can. "
                                   "Reinstalling the program restores the file.")
                        .arg(QFileInfo(textDb_->Path()).fileName(), table),
                    MessageSink::Icon::Critical, MessageSink::Buttons::Ok,
                    QStringLiteral("unreadable|") + textDb_->Path() + u'|' + table});
    throw;
  }
  if (!value) return std::nullopt;
  return value->isNull() ? TextValue::Null() : TextValue::Text(value->toString());
}

TextValue clsPlanets::ReadTextTable(const QString& table, const QString& head, bool withCategory,
                                    const QString& category, const QString& notFound) {
  const std::optional<TextValue> value = QueryTextTable(table, head, withCategory, category);
  const QString file = QFileInfo(textDb_->Path()).fileName();
  if (!value) {
    // One box per table and report run: an emptied table would otherwise raise thousands.
    messages_.Show({QString(),
                    notFound + QStringLiteral("\n\nTable %1 of the text database %2 has no such row. The pages "
                                              "show what they can; further texts missing from that table are "
                                              "written to the log.")
                                   .arg(table, file),
                    MessageSink::Icon::None, MessageSink::Buttons::Ok,
                    QStringLiteral("missing|") + textDb_->Path() + u'|' + table});
    return TextValue::Empty();
  }
  // A row without text reads as an empty text in every table. No shipped row lacks its text,
  // so one that does means a damaged file, told like a missing row: once per table and run.
  if (value->IsNull()) {
    messages_.Show({QString(),
                    QStringLiteral("Table %1 of the text database %2 holds a row without text for '%3'. The pages "
                                   "show what they can; further rows without text in that table are written to the "
                                   "log.")
                        .arg(table, file, head),
                    MessageSink::Icon::None, MessageSink::Buttons::Ok,
                    QStringLiteral("null|") + textDb_->Path() + u'|' + table});
    return TextValue::Empty();
  }
  return *value;
}

TextValue clsPlanets::GetTextBetween(const QString& table, const LookupKey& head, const LookupKey& category) {
  const QString name = CheckedTable(table);
  const QString& cat = category.Text();
  return ReadTextTable(name, head.Text(), !cat.isEmpty(), cat, NotFoundIn(head.Text(), cat));
}

TextValue clsPlanets::GetConjText(const LookupKey& head) {
  return ReadTextTable(QStringLiteral("ASP"), head.Text(), false, QString(), NotFound(head.Text()));
}

QString clsPlanets::GetGenText(const LookupKey& head) {
  return GetTextBetween(QStringLiteral("cnvt"), head, "Gen").ToText();
}

std::optional<QString> clsPlanets::FindHeadText(const LookupKey& head, const LookupKey& category) {
  const std::optional<TextValue> value =
      QueryTextTable(QStringLiteral("CNVT"), head.Text(), !category.Text().isEmpty(), category.Text());
  if (!value || value->IsNull()) return std::nullopt;
  return value->ToText();
}

TextValue clsPlanets::GetHeadValue(int mode, const LookupKey& head, const LookupKey& category) {
  const QString& h = head.Text();
  const QString& cat = category.Text();
  switch (mode) {
    case 1: return GetTextBetween(QStringLiteral("CNVT"), head, category);
    case 2:
      return ReadTextTable(QStringLiteral("YOGAS"), h, false, QString(), NotFound(h));
    case 3: return ReadTextTable(QStringLiteral("VPHALA"), h, false, QString(), NotFound(h));
    case 4: return GetTextBetween(QStringLiteral("MarMatch"), head, QString());
    case 5: return GetConjText(head);
    case 6: return ReadTextTable(QStringLiteral("FORTUNE"), h, true, cat, NotFoundIn(h, cat));
    case 7: return ReadTextTable(QStringLiteral("YOGNAME"), h, false, QString(), NotFound(h));
    case 8: return ReadTextTable(QStringLiteral("Nakshatra"), h, true, cat, NotFoundIn(h, cat));
    case 9: return ReadTextTable(QStringLiteral("Bhava"), h, true, cat, NotFoundIn(h, cat));
    case 10: return ReadTextTable(QStringLiteral("Muhu"), h, true, cat, NotFoundIn(h, cat));
    case 11:
      // Daily texts are an extra: a database without them must not stop a page.
      try {
        return ReadTextTable(QStringLiteral("Daily"), h, true, cat, NotFoundIn(h, cat));
      } catch (const std::exception&) {
        return TextValue::Empty();
      }
    case 12: return GetTextBetween(QStringLiteral("Transits"), head, QString());
    default: return TextValue::Empty();
  }
}
