// SPDX-License-Identifier: GPL-3.0-or-later
// The record's side that reads and writes the table Person.
#include "engine/person.h"

#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Numeric.h"

namespace {

double NumberOf(const Recordset& row, const QString& column) {
  const QVariant value = row.Field(column);
  if (value.isNull()) throw ConversionError("column " + column.toStdString() + " holds no value");
  if (value.typeId() == QMetaType::QString) return Numeric::NumberFromText(value.toString());
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (!ok) throw ConversionError("column " + column.toStdString() + " is not a number");
  return number;
}

QString TextOf(const Recordset& row, const QString& column) {
  const QVariant value = row.Field(column);
  if (value.isNull()) throw ConversionError("column " + column.toStdString() + " holds no value");
  return value.toString();
}

}  // namespace

void clsPerson::ReadRow(const Recordset& row) {
  // Read everything into a copy first, so a bad row leaves the record as it was.
  Fields r = f_;
  r.ampm = Numeric::ToInt16(NumberOf(row, QStringLiteral("AMPM")));
  r.country = TextOf(row, QStringLiteral("Country"));
  r.day = Numeric::ToInt32(NumberOf(row, QStringLiteral("Day")));
  r.hour = Numeric::ToInt32(NumberOf(row, QStringLiteral("Hour")));
  r.latDeg = Numeric::ToInt32(NumberOf(row, QStringLiteral("LatDeg")));
  r.latMT = Numeric::ToInt32(NumberOf(row, QStringLiteral("LatMT")));
  r.longDeg = Numeric::ToInt32(NumberOf(row, QStringLiteral("LongDeg")));
  r.longMT = Numeric::ToInt32(NumberOf(row, QStringLiteral("LongMT")));
  r.minutes = Numeric::ToInt32(NumberOf(row, QStringLiteral("Minutes")));
  r.month = Numeric::ToInt32(NumberOf(row, QStringLiteral("Month")));
  r.name = TextOf(row, QStringLiteral("Name"));
  r.plob = TextOf(row, QStringLiteral("City"));
  r.seconds = Numeric::ToInt32(NumberOf(row, QStringLiteral("seconds")));
  r.sex = Numeric::ToInt16(NumberOf(row, QStringLiteral("Sex")));
  r.textEW = TextOf(row, QStringLiteral("TextEW"));
  r.textNS = TextOf(row, QStringLiteral("TextNS"));
  r.year = Numeric::ToInt32(NumberOf(row, QStringLiteral("Year")));
  r.gmtDiff = TextOf(row, QStringLiteral("GMTDIFF"));
  // Rows brought in from exchange files carry no correction.
  r.timeCorr = row.IsNull(QStringLiteral("TCorrVal")) ? QStringLiteral("+00.00")
                                                      : row.Text(QStringLiteral("TCorrVal"));
  r.timeCorrInde = row.IsNull(QStringLiteral("Tcorrinde"))
                        ? 0
                        : Numeric::ToInt32(NumberOf(row, QStringLiteral("Tcorrinde")));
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

void clsPerson::ReadCurrentRow() { ReadRow(*cursor_); }
void clsPerson::WriteCurrentRow() { WriteRow(*cursor_); }

void clsPerson::SetDB(Database* db) {
  db_ = db;
  cursor_ = db->OpenSavedQuery(QStringLiteral("qryPersonName"), QStringLiteral("Person"));
  if (cursor_->RecordCount() > 0) cursor_->MoveFirst();
}

namespace {
void RequireCursor(const std::optional<Recordset>& cursor) {
  if (!cursor) throw DatabaseError("the record has no database");
}
}  // namespace

int clsPerson::Count() const {
  RequireCursor(cursor_);
  return cursor_->RecordCount();
}

int16_t clsPerson::RecordCount() const { return Numeric::ToInt16(Count()); }

void clsPerson::MoveTo(int n) {
  if (Count() <= 0) return;
  cursor_->MoveFirst();
  cursor_->Move(n);
  ReadCurrentRow();
}

void clsPerson::MoveFirst() {
  if (Count() <= 0) return;
  cursor_->MoveFirst();
  ReadCurrentRow();
}

void clsPerson::MoveLast() {
  RequireCursor(cursor_);
  cursor_->MoveLast();
  ReadCurrentRow();
}

void clsPerson::MoveNext() {
  RequireCursor(cursor_);
  cursor_->MoveNext();
  ReadCurrentRow();
}

void clsPerson::Delete() {
  RequireCursor(cursor_);
  cursor_->Delete();
}

void clsPerson::Save() {
  RequireCursor(cursor_);
  cursor_->Edit();
  try {
    WriteCurrentRow();
    cursor_->Update();
  } catch (...) {
    cursor_->CancelUpdate();
    throw;
  }
}

void clsPerson::AddNew() {
  RequireCursor(cursor_);
  cursor_->AddNew();
  try {
    WriteCurrentRow();
    cursor_->Update();
  } catch (...) {
    cursor_->CancelUpdate();
    throw;
  }
}

int clsPerson::FindPerson(const QString& name, const Database& mainDatabase) {
  const Recordset found = mainDatabase.OpenQuery(
      QStringLiteral("SELECT * FROM Person WHERE Name = ? ORDER BY rowid"), {name});
  if (found.RecordCount() < 1) return 0;
  ReadRow(found);
  return 1;
}
