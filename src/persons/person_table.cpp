// SPDX-License-Identifier: GPL-3.0-or-later
// The record's side that reads and writes the table Person.
#include "engine/person.h"

#include <cmath>

#include "persons/PersonKeys.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Numeric.h"

namespace {

double NumberOf(const Recordset& row, const QString& column) {
  const QVariant value = row.Field(column);
  const std::string name = "column " + column.toStdString();
  if (value.isNull()) throw ConversionError(name + " holds no value");
  if (value.typeId() == QMetaType::QString) {
    try {
      return Numeric::NumberFromText(value.toString());
    } catch (const ConversionError& error) {
      throw ConversionError(name + ": " + error.what());
    }
  }
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok || !std::isfinite(number)) throw ConversionError(name + " is not a number");
  return number;
}

// A whole number the field can hold, named by its column when it cannot.
template <typename Int>
Int WholeOf(const Recordset& row, const QString& column) {
  const double number = NumberOf(row, column);
  try {
    if constexpr (sizeof(Int) == 2) {
      return Numeric::ToInt16(number);
    } else {
      return Numeric::ToInt32(number);
    }
  } catch (const OverflowError& error) {
    throw ConversionError("column " + column.toStdString() + ": " + error.what());
  }
}

QString TextOf(const Recordset& row, const QString& column) {
  const QVariant value = row.Field(column);
  if (value.isNull()) throw ConversionError("column " + column.toStdString() + " holds no value");
  // Bytes are no text: a blob read as text would be a name nobody typed.
  if (value.typeId() == QMetaType::QByteArray) throw ConversionError("column " + column.toStdString() + " holds no text");
  return value.toString();
}

}  // namespace

void clsPerson::ReadRow(const Recordset& row) {
  // Read everything into a copy first, so a bad row leaves the record as it was.
  Fields r = f_;
  r.ampm = WholeOf<int16_t>(row, QStringLiteral("AMPM"));
  r.country = TextOf(row, QStringLiteral("Country"));
  r.day = WholeOf<int32_t>(row, QStringLiteral("Day"));
  r.hour = WholeOf<int32_t>(row, QStringLiteral("Hour"));
  r.latDeg = WholeOf<int32_t>(row, QStringLiteral("LatDeg"));
  r.latMT = WholeOf<int32_t>(row, QStringLiteral("LatMT"));
  r.longDeg = WholeOf<int32_t>(row, QStringLiteral("LongDeg"));
  r.longMT = WholeOf<int32_t>(row, QStringLiteral("LongMT"));
  r.minutes = WholeOf<int32_t>(row, QStringLiteral("Minutes"));
  r.month = WholeOf<int32_t>(row, QStringLiteral("Month"));
  r.name = TextOf(row, QStringLiteral("Name"));
  r.plob = TextOf(row, QStringLiteral("City"));
  r.seconds = WholeOf<int32_t>(row, QStringLiteral("seconds"));
  r.sex = WholeOf<int16_t>(row, QStringLiteral("Sex"));
  r.textEW = TextOf(row, QStringLiteral("TextEW"));
  r.textNS = TextOf(row, QStringLiteral("TextNS"));
  r.year = WholeOf<int32_t>(row, QStringLiteral("Year"));
  r.gmtDiff = TextOf(row, QStringLiteral("GMTDIFF"));
  // Rows brought in from exchange files carry no correction.
  r.timeCorr = row.IsNull(QStringLiteral("TCorrVal")) ? QStringLiteral("+00.00") : TextOf(row, QStringLiteral("TCorrVal"));
  r.timeCorrInde = row.IsNull(QStringLiteral("Tcorrinde"))
                        ? 0
                        : WholeOf<int32_t>(row, QStringLiteral("Tcorrinde"));
  f_ = std::move(r);
}

void clsPerson::WriteRow(Recordset& row) const {
  row.SetField(QStringLiteral("AMPM"), static_cast<int>(f_.ampm));
  row.SetField(QStringLiteral("Country"), f_.country);
  row.SetField(QStringLiteral("Day"), f_.day);
  row.SetField(QStringLiteral("Hour"), f_.hour);
  row.SetField(QStringLiteral("LatDeg"), f_.latDeg);
  row.SetField(QStringLiteral("LatMT"), f_.latMT);
  row.SetField(QStringLiteral("LongDeg"), f_.longDeg);
  row.SetField(QStringLiteral("LongMT"), f_.longMT);
  row.SetField(QStringLiteral("Minutes"), f_.minutes);
  row.SetField(QStringLiteral("Month"), f_.month);
  row.SetField(QStringLiteral("Name"), f_.name);
  row.SetField(QStringLiteral("City"), f_.plob);
  row.SetField(QStringLiteral("seconds"), f_.seconds);
  row.SetField(QStringLiteral("Sex"), static_cast<int>(f_.sex));
  row.SetField(QStringLiteral("TextEW"), f_.textEW);
  row.SetField(QStringLiteral("TextNS"), f_.textNS);
  row.SetField(QStringLiteral("Year"), f_.year);
  row.SetField(QStringLiteral("GMTDIFF"), f_.gmtDiff);
  row.SetField(QStringLiteral("TCorrVal"), f_.timeCorr);
  row.SetField(QStringLiteral("Tcorrinde"), f_.timeCorrInde);
}

void clsPerson::ReadCurrentRow() { ReadRow(Cursor()); }

void clsPerson::SetDB(Database* db) {
  db_ = db;
  cursor_.reset();
}

Recordset& clsPerson::Cursor() const {
  if (!db_) throw DatabaseError("the record has no database");
  // Opened at its first use, not with the record: a chart is made at every Generate, and
  // reading every stored person for each would cost more than the chart.
  if (!cursor_) {
    cursor_ = db_->OpenSavedQuery(QStringLiteral("qryPersonName"), QStringLiteral("Person"));
    if (cursor_->RecordCount() > 0) cursor_->MoveFirst();
  }
  return *cursor_;
}

int clsPerson::Count() const { return Cursor().RecordCount(); }

int16_t clsPerson::RecordCount() const { return Numeric::ToInt16(Count()); }

void clsPerson::MoveTo(int n) {
  if (Count() <= 0) return;
  Cursor().MoveFirst();
  Cursor().Move(n);
  ReadCurrentRow();
}

void clsPerson::MoveFirst() {
  if (Count() <= 0) return;
  Cursor().MoveFirst();
  ReadCurrentRow();
}

void clsPerson::MoveLast() {
  Cursor().MoveLast();
  ReadCurrentRow();
}

void clsPerson::MoveNext() {
  Cursor().MoveNext();
  ReadCurrentRow();
}

void clsPerson::Delete() { Cursor().Delete(); }

namespace {
// Writes the record into the row being edited or added; a refused row is given up whole.
void WriteThrough(Recordset& cursor, const clsPerson& person) {
  try {
    person.WriteRow(cursor);
    cursor.Update();
  } catch (...) {
    cursor.CancelUpdate();
    throw;
  }
}
}  // namespace

void clsPerson::Save() {
  Recordset& cursor = Cursor();
  cursor.Edit();
  WriteThrough(cursor, *this);
}

void clsPerson::AddNew() {
  Recordset& cursor = Cursor();
  cursor.AddNew();
  WriteThrough(cursor, *this);
}

int clsPerson::FindPerson(const QString& name, const Database& mainDatabase) {
  // Found by the one rule for persons' names, as the entry screen's look-ups find them.
  const Recordset found = PersonKeys::FirstRowNamed(mainDatabase, name, QStringLiteral("*"));
  if (found.RecordCount() < 1) return 0;
  ReadRow(found);
  return 1;
}
