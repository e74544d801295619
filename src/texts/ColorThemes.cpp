// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/ColorThemes.h"

#include <QFile>
#include <QSqlQuery>

#include "engine/config/clsIni.h"
#include "platform/Database.h"
#include "platform/UserDataFolder.h"
#include "platform/Recordset.h"

namespace {

QList<ColorThemes::Theme> Rows(const Recordset& cursor) {
  QList<ColorThemes::Theme> themes;
  Recordset rows = cursor;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    themes.append({rows.Field(QStringLiteral("RowKey")).toLongLong(), rows.Text(QStringLiteral("ThemeName")),
                   rows.Text(QStringLiteral("Themesection"))});
  }
  return themes;
}

// Where a theme file of that name is written: in the INI folder, under the name as given.
QString NewFilePath(const QString& fileName) {
  return UserDataFolder::PathOf(UserDataFolder::IniFolderParts() << fileName);
}

}  // namespace

QList<ColorThemes::Theme> ColorThemes::List() const {
  return Rows(db_.OpenQuery(
      QStringLiteral("SELECT rowid AS RowKey, ThemeName, Themesection FROM DisplayThemes ORDER BY rowid")));
}

std::optional<ColorThemes::Theme> ColorThemes::Find(const QString& name) const {
  const QList<Theme> found = Rows(db_.OpenQuery(
      QStringLiteral("SELECT rowid AS RowKey, ThemeName, Themesection FROM DisplayThemes WHERE ThemeName = ? "
                     "ORDER BY rowid LIMIT 1"),
      {name}));
  if (found.isEmpty()) return std::nullopt;
  return found.first();
}

std::pair<ColorThemes::Theme, bool> ColorThemes::Save(const QString& name, const PageColors& page,
                                                      const KundaliColors& chart) const {
  if (std::optional<Theme> existing = Find(name)) {
    Functions2::WriteThemeColors(existing->FileName(), page, chart);
    return {*existing, false};
  }
  const int count = db_.FirstValue(QStringLiteral("SELECT COUNT(*) FROM DisplayThemes")).value_or(0).toInt();
  Theme theme{0, name, SectionOf(count + 1)};
  const QSqlQuery added = db_.Execute(QStringLiteral("INSERT INTO DisplayThemes (ThemeName, Themesection) VALUES (?, ?)"),
                                      {theme.ThemeName, theme.Themesection});
  theme.RowKey = added.lastInsertId().toLongLong();
  Functions2::WriteThemeColors(theme.FileName(), page, chart);
  return {theme, true};
}

bool ColorThemes::Delete(const QString& name) const {
  const std::optional<Theme> theme = Find(name);
  if (!theme) return false;
  QFile::remove(clsIni::FilePath(theme->FileName()));
  db_.Execute(QStringLiteral("DELETE FROM DisplayThemes WHERE rowid = ?"), {theme->RowKey});
  Renumber();
  return true;
}

void ColorThemes::Renumber() const {
  const QList<Theme> themes = List();
  // Files move in two steps, through names no theme uses, so that no file is ever written
  // over another theme's file, whatever order the rows were left in.
  QList<std::pair<QString, QString>> moves;  // parked file, final name
  for (int i = 0; i < themes.size(); ++i) {
    const Theme& theme = themes[i];
    const QString wanted = SectionOf(i + 1);
    if (theme.Themesection == wanted) continue;
    const QString from = clsIni::FilePath(theme.FileName());
    const QString parked = NewFilePath(wanted + QStringLiteral(".moving"));
    if (QFile::exists(from)) {
      QFile::remove(parked);
      if (QFile::rename(from, parked)) moves.append({parked, wanted + QStringLiteral(".ini")});
    }
    db_.Execute(QStringLiteral("UPDATE DisplayThemes SET Themesection = ? WHERE rowid = ?"), {wanted, theme.RowKey});
  }
  for (const auto& [parked, name] : moves) {
    // A file still under the final name belongs to no theme now.
    QFile::remove(clsIni::FilePath(name));
    QFile::rename(parked, NewFilePath(name));
  }
}
