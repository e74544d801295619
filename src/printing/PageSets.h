// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class Database;

// Named selections of the print dialog's ticks, kept per report mode: a row of PrintMods in
// the main database lists each set, and an INI file of its own in EPHE/INIFILES/ of the user's
// data folder holds its ticks, one key per node, in a section named as the set. The sets are
// the user's own: they are written, read and deleted there, never in the program folder. The
// file name is made from the name so that no name can reach outside that folder.
class PageSets {
 public:
  using Ticks = QList<std::pair<QString, bool>>;
  enum class Saved { Yes, BlankName, NameNotKept, FileNotWritten };

  explicit PageSets(const Database& database) : database_(database) {}

  // The file of a set: the mode's digit, the name with every character other than a letter,
  // a digit, a blank, "-" and "_" written as "%XX" of its UTF-8 bytes, and ".ini".
  static QString FileName(int reportMode, const QString& name);

  // Whether the name comes back exactly as typed from the list and the set's file: no control
  // character, no "]" (it ends a section's name in the file), no code that stands for no
  // character (U+FFFF, a lone half of a surrogate pair), which the database turns into another.
  static bool KeepsName(const QString& name);

  // The names of the mode's sets in alphabetical order.
  QStringList Names(int reportMode) const;
  // The stored tick of each key; a missing file or key reads as ticked, and a value reads as
  // clear only when it is "False".
  Ticks Load(int reportMode, const QString& name, const QStringList& keys) const;
  // Writes the file, then lists the set. A set of that name in the mode (letter case aside)
  // is overwritten, renamed to the name as now typed. The new ticks replace the old ones only
  // once they are written whole: a file that cannot be written keeps the set and the list as
  // they were. A name that would not come back as typed is refused. When the list cannot take
  // the set, the file written for it goes again and the DatabaseError is thrown: the set is
  // then as it was before.
  Saved Save(int reportMode, const QString& name, const Ticks& ticks) const;
  // Removes the set's row, then its file; a file named by the row that is not a plain name in
  // the user's EPHE/INIFILES/ is left alone. True when a set of that name was listed. A row
  // that cannot be removed throws DatabaseError and leaves the set, file and all, as it was.
  bool Delete(int reportMode, const QString& name) const;

 private:
  const Database& database_;
};
