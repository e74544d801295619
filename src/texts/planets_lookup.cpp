// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's lookups in the language text database.
#include <QStringList>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/MessageSink.h"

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

const QString kItemNotFound = QStringLiteral("Item Not Found");

}  // namespace

TextValue clsPlanets::GetTextBetween(const QString& table, const LookupKey& head, const LookupKey& category) {
  if (!textDb_) throw DatabaseError("the chart has no text database");
  const QString name = CheckedTable(table);
  QString sql = QStringLiteral("SELECT Val FROM %1 WHERE Head = ?").arg(name);
  QVariantList params{head.Text()};
  if (!category.Text().isEmpty()) {
    sql += QStringLiteral(" AND Category = ?");
    params << category.Text();
  }
  sql += QStringLiteral(" ORDER BY rowid LIMIT 1");
  QSqlQuery query = textDb_->Execute(sql, params);
  if (!query.next()) {
    messages_.Show({QString(),
                    kItemNotFound + QStringLiteral(" '") + head.Text() + QStringLiteral("' in  '") +
                        category.Text() + u'\'',
                    MessageSink::Icon::None, MessageSink::Buttons::Ok});
    return TextValue::Empty();
  }
  const QVariant value = query.value(0);
  return value.isNull() ? TextValue::Empty() : TextValue::Text(value.toString());
}

TextValue clsPlanets::GetHeadValue(int mode, const LookupKey& head, const LookupKey& category) {
  switch (mode) {
    case 1: return GetTextBetween(QStringLiteral("CNVT"), head, category);
    default: return TextValue::Empty();
  }
}
