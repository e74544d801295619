// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recordset.h"

#include "DatabaseError.h"
#include "SqlRunner.h"

namespace {
QString QuoteIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}
}  // namespace

// Kept as a count beside the rows: the end test runs at every step of a walk over them.
int Recordset::LiveCount() const { return static_cast<int>(rows_.size()) - deletedRows_; }

int Recordset::RecordCount() const { return LiveCount(); }

bool Recordset::Eof() const { return LiveCount() == 0 || position_ >= rows_.size(); }
bool Recordset::Bof() const { return LiveCount() == 0 || position_ < 0; }

void Recordset::SkipDeletedForward() {
  while (position_ >= 0 && position_ < rows_.size() && rows_[position_].deleted) ++position_;
}

void Recordset::SkipDeletedBackward() {
  while (position_ >= 0 && position_ < rows_.size() && rows_[position_].deleted) --position_;
}

void Recordset::MoveFirst() {
  position_ = 0;
  SkipDeletedForward();
  if (position_ >= rows_.size()) position_ = rows_.isEmpty() ? -1 : static_cast<int>(rows_.size());
}

void Recordset::MoveLast() {
  position_ = static_cast<int>(rows_.size()) - 1;
  SkipDeletedBackward();
}

void Recordset::MoveNext() {
  if (position_ < rows_.size()) ++position_;
  SkipDeletedForward();
}

void Recordset::MovePrevious() {
  if (position_ >= 0) --position_;
  SkipDeletedBackward();
}

void Recordset::Move(int n) {
  for (; n > 0; --n) MoveNext();
  for (; n < 0; ++n) MovePrevious();
}

int Recordset::ColumnIndex(const QString& column) const {
  for (int i = 0; i < columns_.size(); ++i) {
    if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  }
  throw DatabaseError("no column " + column.toStdString());
}

const Recordset::Row& Recordset::CurrentRow() const {
  if (position_ < 0 || position_ >= rows_.size() || rows_[position_].deleted) {
    throw DatabaseError("no current row");
  }
  return rows_[position_];
}

QVariant Recordset::Field(const QString& column) const {
  const int index = ColumnIndex(column);
  if (mode_ != EditMode::None && touched_[index]) return buffer_[index];
  if (mode_ == EditMode::Add) return buffer_[index];
  return CurrentRow().values[index];
}

QString Recordset::Text(const QString& column) const {
  const QVariant value = Field(column);
  return value.isNull() ? QString() : value.toString();
}

bool Recordset::IsNull(const QString& column) const { return Field(column).isNull(); }

void Recordset::Edit() {
  if (!Updatable()) throw DatabaseError("cursor cannot be updated");
  buffer_ = CurrentRow().values;
  touched_ = QVector<bool>(columns_.size(), false);
  mode_ = EditMode::Edit;
}

void Recordset::AddNew() {
  if (!Updatable()) throw DatabaseError("cursor cannot be updated");
  buffer_ = QVariantList();
  for (int i = 0; i < columns_.size(); ++i) buffer_ << QVariant();
  touched_ = QVector<bool>(columns_.size(), false);
  mode_ = EditMode::Add;
}

void Recordset::SetField(const QString& column, const QVariant& value) {
  if (mode_ == EditMode::None) throw DatabaseError("row is not being edited");
  const int index = ColumnIndex(column);
  buffer_[index] = value;
  touched_[index] = true;
}

void Recordset::CancelUpdate() {
  mode_ = EditMode::None;
  buffer_.clear();
  touched_.clear();
}

void Recordset::Update() {
  if (mode_ == EditMode::None) throw DatabaseError("row is not being edited");
  QStringList names;
  QVariantList values;
  for (int i = 0; i < columns_.size(); ++i) {
    if (!touched_[i]) continue;
    names << QuoteIdentifier(columns_[i]);
    values << buffer_[i];
  }
  if (mode_ == EditMode::Edit) {
    Row& row = rows_[position_];
    if (!names.isEmpty()) {
      QStringList assignments;
      for (const QString& name : names) assignments << name + QStringLiteral(" = ?");
      values << row.rowKey;
      SqlRunner::Run(connection_,
                     QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                         .arg(QuoteIdentifier(table_), assignments.join(QStringLiteral(", "))),
                     values);
    }
    row.values = buffer_;
  } else {
    QString sql;
    if (names.isEmpty()) {
      sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteIdentifier(table_));
    } else {
      QStringList marks;
      for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdentifier(table_), names.join(QStringLiteral(", ")),
                     marks.join(QStringLiteral(", ")));
    }
    QSqlQuery query = SqlRunner::Run(connection_, sql, values);
    Row row;
    row.values = buffer_;
    row.rowKey = query.lastInsertId().toLongLong();
    // A new row joins the end of the cursor; the current row stays current.
    const bool wasPastEnd = position_ >= rows_.size();
    rows_.push_back(std::move(row));
    if (wasPastEnd) position_ = static_cast<int>(rows_.size());
  }
  CancelUpdate();
}

void Recordset::Delete() {
  if (!Updatable()) throw DatabaseError("cursor cannot be updated");
  Row& row = const_cast<Row&>(CurrentRow());
  SqlRunner::Run(connection_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteIdentifier(table_)),
                 {row.rowKey});
  row.deleted = true;
  ++deletedRows_;
}
