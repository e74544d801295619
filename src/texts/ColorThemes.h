// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "texts/PageStyle.h"

class Database;

// The named colour themes: one row of table DisplayThemes per theme (ThemeName, and
// Themesection, "THEME" with the theme's number) and one theme file per row, named after
// Themesection with ".ini". Themes are numbered from 1 in table order, so that the row at
// position p has the file THEMEp.ini; deleting a theme moves every later one down a number.
// Names compare without regard to letter case. Database errors come through as
// DatabaseError; theme files that cannot be written are lost as every INI write is.
class ColorThemes {
 public:
  struct Theme {
    qint64 RowKey = 0;
    QString ThemeName;
    QString Themesection;
    QString FileName() const { return Themesection + QStringLiteral(".ini"); }
  };

  // The database must outlive the object.
  explicit ColorThemes(const Database& mainDatabase) : db_(mainDatabase) {}

  // Every theme, in table order.
  QList<Theme> List() const;
  // The first theme of that name.
  std::optional<Theme> Find(const QString& name) const;
  // Stores the scheme under the name: a theme of that name has its file written afresh,
  // any other name becomes a new theme numbered after the last. Returns the theme and
  // whether it is new.
  std::pair<Theme, bool> Save(const QString& name, const PageColors& page, const KundaliColors& chart) const;
  // Deletes the first theme of that name, its file and its row, and renumbers the rest;
  // false when no theme has the name.
  bool Delete(const QString& name) const;
  // Gives the row at position p the section "THEME" p, moving its file along.
  void Renumber() const;

  static QString SectionOf(int number) { return QStringLiteral("THEME") + QString::number(number); }

 private:
  const Database& db_;
};
