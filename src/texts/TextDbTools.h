// SPDX-License-Identifier: GPL-3.0-or-later
// Developer commands over copies of the language text databases (tables of Head, Category and
// Val): compare two of them, list what is odd, and repair or clean rows in place. Each command
// opens its own connections and lets them go when it ends; a missing file, table or column
// throws DatabaseError naming it, before anything is written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// One piece of a listing in the font state it was written in.
struct TextRun {
  QString text;
  QString font;
  double size = 10;
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

// Where a listing goes: a text appended takes the font, size and weight set last.
class ListingSink {
 public:
  virtual ~ListingSink() = default;
  void SetBold(bool bold) { bold_ = bold; }
  void SetFont(const QString& font) { font_ = font; }
  void SetSize(double size) { size_ = size; }
  void Append(const QString& text) { Write(TextRun{text, font_, size_, bold_}); }
  // A long walk may hide the view while it runs.
  virtual void SetVisible(bool) {}

 protected:
  virtual void Write(const TextRun& run) = 0;

 private:
  QString font_ = QStringLiteral("Arial");
  double size_ = 10;
  bool bold_ = false;
};

// A listing kept in memory: the tests read it, and it joins into plain text.
class RecordingListing : public ListingSink {
 public:
  QList<TextRun> runs;
  QList<bool> visibility;
  QString Text() const;
  void SetVisible(bool visible) override { visibility << visible; }

 protected:
  void Write(const TextRun& run) override { runs << run; }
};

namespace TextDbTools {

// Asked before a command writes, with the files and tables it is about to change; false
// leaves everything as it was.
using Confirm = std::function<bool(const QString& question)>;

// ---- Row transforms: a Null value stays Null ----
// The glyph repair of table MarMatch in the program's text database.
QVariant FixMarMatchGlyphs(const QVariant& val);
// The glyph repair of the nine tables of the Lang7 copy.
QVariant FixTableGlyphs(const QVariant& val);
// Trimmed of blanks at both ends with one glyph run mended; a value of blanks alone keeps one.
QVariant RemoveSpaces(const QVariant& val);
// Trimmed of blanks at both ends, and then of one closing line break, if any; a value without
// a closing line break is left as it was, blanks included.
QVariant CleanText(const QVariant& val);

// The tables Do it repairs in the Lang7 copy, in the order it walks them.
const QStringList& Lang7Tables();

// ---- Developer files below the program folder ----
// The file of a relative developer path such as "Data/Lang7/Lang7.dat", found whatever the
// case of its letters.
QString DeveloperFile(const QString& relative);

// ---- Commands ----
// Do it: the MarMatch glyphs of the text database at textDb, then those of the nine tables of
// the Lang7 copy. Only changed rows are written, one transaction per file. Gives the number
// of rows changed, or -1 when the user said no.
int DoIt(const QString& textDb, const QString& lang7, const Confirm& confirm);
// Remove Spaces over table Nakshatra of the Lang7 copy; -1 when the user said no.
int RemoveSpacesInFile(const QString& lang7, const Confirm& confirm);
// Clean Text over table Muhu of the Lag9 copy; -1 when the user said no.
int CleanTextInFile(const QString& lag9, const Confirm& confirm);

// Compare CNVT: each row of database 1's CNVT that database 2 lacks, matched by Category and
// Head (a Null Category matches an empty one): bold line break, Category, line break, Head,
// line break; then its Val and a line break.
void CompareCNVT(const QString& db1, const QString& db2, ListingSink& out);
// Compare Table: the same over a table of database 1's own; a row without a Category is
// matched by Head alone. Ends with two line breaks and "Done Checking.".
void CompareTable(const QString& db1, const QString& db2, const QString& table, ListingSink& out);
// The tables of a database file, for the user to choose from.
QStringList TablesOf(const QString& file);
// Detect Bad Nak Codes over table Nakshatra of a file: rows with a key that is no nakshatra's,
// then each nakshatra's missing heads, then "Done".
void DetectBadNakCodes(const QString& file, ListingSink& out);
// Show Empty Records: the Nakshatra rows of db1 whose Val is a bare line break, each with
// db2's text of the same key.
void ShowEmptyRecords(const QString& db1, const QString& db2, ListingSink& out);
// Export Table: table CNVT of a file as a listing.
void ExportTable(const QString& file, ListingSink& out);
// Get Text: table MARMATCH of a file as a listing, the view hidden while it walks.
void GetText(const QString& file, ListingSink& out);

// The rows of the twelve text tables of a text database whose Val is a bare line break, as
// "TABLE: Category / Head" lines.
QStringList EmptyTextRows(const QString& file);

}  // namespace TextDbTools
