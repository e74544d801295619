// SPDX-License-Identifier: GPL-3.0-or-later
// A cursor over the rows of one query, with the moves and the edit, add, update and delete
// that the windows and records use. Rows are read at open, so counts are exact and the order
// is the order the statement gave; an updatable cursor writes each change straight to its table.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Recordset {
 public:
  int RecordCount() const;
  bool Eof() const;  // past the last row, or no rows
  bool Bof() const;  // before the first row, or no rows
  bool Updatable() const { return !table_.isEmpty(); }

  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // From the current row, n rows forward (or back when negative).
  void Move(int n);

  // The current row's value of a column (names compare without regard to case). Throws
  // DatabaseError when no row is current or the column does not exist.
  QVariant Field(const QString& column) const;
  QString Text(const QString& column) const;  // a null reads as the empty text
  bool IsNull(const QString& column) const;
  const QStringList& Columns() const { return columns_; }

  // Changes: Edit or AddNew, SetField for each column, then Update. CancelUpdate drops them.
  void Edit();
  void AddNew();
  void SetField(const QString& column, const QVariant& value);
  void Update();
  void CancelUpdate();
  // Deletes the current row; the cursor stays where it was until the next move.
  void Delete();

 private:
  friend class Database;
  enum class EditMode { None, Edit, Add };
  struct Row {
    QVariantList values;
    qint64 rowKey = 0;
    bool deleted = false;
  };

  int ColumnIndex(const QString& column) const;
  const Row& CurrentRow() const;
  int LiveCount() const;
  void SkipDeletedForward();
  void SkipDeletedBackward();

  QString connection_;  // the database's connection; it outlives its cursors
  QString table_;
  QStringList columns_;
  QVector<Row> rows_;
  int position_ = -1;  // -1 before first, rows_.size() past the last
  int deletedRows_ = 0;
  EditMode mode_ = EditMode::None;
  QVariantList buffer_;
  QVector<bool> touched_;
};
