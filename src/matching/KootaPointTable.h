// SPDX-License-Identifier: GPL-3.0-or-later
// One of the tagged text files the marriage match reads koota points from: for every key
// of the boy a block "[" tag k "]" ... "[/" tag k "]" holding for every key g of the girl
// an entry letter g "-" points "|". Writes the file's text and runs the match's lookup.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

// A point table that cannot be read, or lacks the block, the entry or the number asked for.
class KootaTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KootaPointTable {
 public:
  KootaPointTable(QString fileName, QString tagWord, QString entryLetter, int keyCount, double maxPoints);

  // The three tables of the program folder's EPHE/COMMON/.
  static const KootaPointTable& Yoni();         // SCYONI.DAT, "HEAD", "S", yoni numbers 1..14, 0-4 points
  static const KootaPointTable& GrahaMaitri();  // SCGRAHA.DAT, "H", "P", lords 1..7, 0-5 points
  static const KootaPointTable& Rasi();         // SCRASI.DAT, "H", "R", signs 1..12, 0-7 points

  const QString& FileName() const { return fileName_; }
  const QString& TagWord() const { return tagWord_; }
  const QString& EntryLetter() const { return entryLetter_; }
  int KeyCount() const { return keyCount_; }
  // The most its koota can give; a table's points outside 0..MaxPoints() are damage.
  double MaxPoints() const { return maxPoints_; }
  bool InRange(double points) const { return points >= 0 && points <= maxPoints_; }

  // The whole text: a block for every boy's key 1..n in ascending order, each with the
  // entries of the girl's keys 1..n in ascending order (which the lookup's first match on
  // leading digits needs), points written with ".".
  QString Text(const std::function<double(int boyKey, int girlKey)>& points) const;

  // The lookup on a table's text: the first opening tag of the boy's key, the text up to
  // its first closing tag, the first entry letter followed by the girl's key there, up to
  // the first "|", and the number after the first "-". Every search is exact in case and
  // takes the first match. Throws KootaTableError when a search finds nothing or the
  // points are not a number.
  double Find(const QString& text, int boyKey, int girlKey) const;
  // The same lookup as the Yoni koota runs it: a search that finds nothing leaves the text
  // as it was for the next step, so a block without the girl's entry gives its first
  // entry's points. Empty when no "-" is left or what follows is not a number.
  std::optional<double> FindLenient(const QString& text, int boyKey, int girlKey) const;

  // The same on a file, read whole as 8-bit text at each call. Read throws
  // KootaTableError when the file cannot be read; ReadLenient gives empty.
  double Read(const QString& path, int boyKey, int girlKey) const;
  std::optional<double> ReadLenient(const QString& path, int boyKey, int girlKey) const;

 private:
  QString OpeningTag(int key) const;
  QString ClosingTag(int key) const;

  QString fileName_;
  QString tagWord_;
  QString entryLetter_;
  int keyCount_;
  double maxPoints_;
};
