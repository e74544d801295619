// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/LanguageList.h"

#include <QVariant>
#include <limits>
#include <optional>

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Recordset.h"

namespace LanguageList {

namespace {

std::optional<qint64> WholeNumber(const Recordset& rows, const QString& column) {
  try {
    const QVariant value = rows.Field(column);
    if (value.isNull()) return std::nullopt;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return number;
  } catch (const DatabaseError&) {
    return std::nullopt;
  }
}

void CopySize(const Recordset& rows, const QString& column, qint16& target) {
  const std::optional<qint64> n = WholeNumber(rows, column);
  if (n && *n >= std::numeric_limits<qint16>::min() && *n <= std::numeric_limits<qint16>::max()) {
    target = static_cast<qint16>(*n);
  }
}

void CopyFlag(const Recordset& rows, const QString& column, bool& target) {
  if (const std::optional<qint64> n = WholeNumber(rows, column)) target = *n != 0;
}

}  // namespace

QStringList IncludedNames(const Database& langs) {
  QStringList names;
  Recordset rows = langs.OpenQuery(QStringLiteral("SELECT * FROM Language ORDER BY Name"));
  for (; !rows.Eof(); rows.MoveNext()) {
    const std::optional<qint64> include = WholeNumber(rows, QStringLiteral("Include"));
    if (include && *include != 0) names << rows.Text(QStringLiteral("Name"));
  }
  return names;
}

Recordset RowsNamed(const Database& langs, const QString& name) {
  return langs.OpenQuery(QStringLiteral("SELECT * FROM Language WHERE Name = ?"), {name});
}

void ApplyLanguageRow(Recordset& rows, const Choice& choice) {
  PageFonts& f = *choice.fonts;
  const QString arial = QStringLiteral("Arial");
  f.HeadFontName = arial;
  f.NormalFontName = arial;
  f.SubHeadFontName = arial;
  f.KundliFontName = arial;
  f.EngFontName = arial;
  f.SmallFontName = arial;
  if (rows.RecordCount() == 0) return;
  rows.MoveFirst();
  CopySize(rows, QStringLiteral("HeaderSize"), f.HeaderSize);
  CopySize(rows, QStringLiteral("NormalSize"), f.NormalSize);
  try {
    const QVariant folder = rows.Field(QStringLiteral("Directory"));
    if (!folder.isNull()) *choice.folder = folder.toString();
  } catch (const DatabaseError&) {
  }
  CopyFlag(rows, QStringLiteral("HeadBold"), f.HeadBold);
  CopySize(rows, QStringLiteral("SubHeadSize"), f.SubHeadSize);
  CopyFlag(rows, QStringLiteral("SubHeadBold"), f.SubHeadBold);
  CopySize(rows, QStringLiteral("KundliSize"), f.KundliSize);
  CopySize(rows, QStringLiteral("EngSize"), f.EngSize);
  CopySize(rows, QStringLiteral("SmallSize"), f.SmallSize);
  CopySize(rows, QStringLiteral("TextSize"), f.TextSize);
  CopySize(rows, QStringLiteral("TextHeadSize"), f.TextHeadSize);
  CopyFlag(rows, QStringLiteral("Extended"), *choice.extended);
}

}  // namespace LanguageList
