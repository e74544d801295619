// SPDX-License-Identifier: GPL-3.0-or-later
// The birth record of one person, and its row in the saved persons.
#pragma once

#include <QString>
#include <optional>

#include "engine/NumberArg.h"
#include "platform/OleDate.h"
#include "platform/Recordset.h"

class Database;

class clsPerson {
 public:
  // Gets give text because callers use them both as numbers and in texts; the typed
  // values are beside them.
  QString Name() const { return f_.name.trimmed(); }
  QString Sex() const { return QString::number(f_.sex); }
  QString Day() const;    // two digits: "05"
  QString Month() const;  // two digits
  QString Year() const { return QString::number(f_.year); }
  QString Hour() const { return QString::number(f_.hour); }
  QString Minutes() const { return QString::number(f_.minutes); }
  QString seconds() const { return QString::number(f_.seconds); }
  QString AMPM() const { return QString::number(f_.ampm); }
  QString Country() const { return f_.country.trimmed(); }
  QString LatDeg() const { return QString::number(f_.latDeg); }
  QString LatMT() const { return QString::number(f_.latMT); }
  QString TextNS() const { return f_.textNS.trimmed(); }
  QString LongDeg() const { return QString::number(f_.longDeg); }
  QString LongMT() const { return QString::number(f_.longMT); }
  QString TextEW() const { return f_.textEW.trimmed(); }
  QString PLOB() const { return f_.plob.trimmed(); }
  QString GMTDIFF() const { return f_.gmtDiff; }
  QString TimeCorr() const { return f_.timeCorr; }
  int TimeCorrInde() const { return f_.timeCorrInde; }
  // The correction as decimal hours. It is typed as sign, hours, "." and minutes
  // ("+01.30" is an hour and a half), like the GMT difference, so it is read that way.
  double TimeCorrHours() const;

  int SexValue() const { return f_.sex; }
  int DayValue() const { return f_.day; }
  int MonthValue() const { return f_.month; }
  int YearValue() const { return f_.year; }
  int HourValue() const { return f_.hour; }
  int MinutesValue() const { return f_.minutes; }
  int SecondsValue() const { return f_.seconds; }
  int AMPMValue() const { return f_.ampm; }
  int LatDegValue() const { return f_.latDeg; }
  int LatMTValue() const { return f_.latMT; }
  int LongDegValue() const { return f_.longDeg; }
  int LongMTValue() const { return f_.longMT; }

  // Lets: texts are kept as given; numbers round halves to even, and a text holding no
  // number or a number too wide for the field throws, leaving the field as it was.
  void setName(const QString& v) { f_.name = v; }
  void setSex(NumberArg v);
  void setDay(NumberArg v);
  void setMonth(NumberArg v);
  void setYear(NumberArg v);
  void setHour(NumberArg v);
  void setMinutes(NumberArg v);
  void setseconds(NumberArg v);
  void setAMPM(NumberArg v);
  void setCountry(const QString& v) { f_.country = v; }
  void setLatDeg(NumberArg v);
  void setLatMT(NumberArg v);
  void setTextNS(const QString& v) { f_.textNS = v; }
  void setLongDeg(NumberArg v);
  void setLongMT(NumberArg v);
  void setTextEW(const QString& v) { f_.textEW = v; }
  void setPLOB(const QString& v) { f_.plob = v; }
  void setGMTDIFF(const QString& v) { f_.gmtDiff = v; }
  void setTimeCorr(const QString& v) { f_.timeCorr = v; }
  void setTimeCorrInde(int v) { f_.timeCorrInde = v; }

  // Degrees and minutes packed as 28.38 for 28 degrees 38 minutes, without sign.
  double Latitude() const { return f_.latDeg + f_.latMT / 100.0; }
  double Longitude() const { return f_.longDeg + f_.longMT / 100.0; }
  QString GetLatti() const;            // "28.38N"
  QString GetLongi() const;            // "77.12E"
  QString GetLatitudeFull() const;     // "28.38 N"
  QString GetLongitudeFull() const;    // "77.12 E"
  QString GetBirthPlace() const;       // "Delhi, India"; "India" or "" where a part is empty
  QString GetBirthTime() const;        // "06.05"
  // Hours and the minutes as hundredths of an hour: 5:07 -> 5.12.
  double GetBirthDecimalTime() const;
  // "12:05 AM"; fills AMPM from the hour when it was not set.
  QString GetBirthTimeFull();
  // 1 Sunday .. 7 Saturday, of the date alone. Throws ConversionError for a date that
  // does not exist.
  int WeekDayOfBirth() const;
  // The date plus hour and minutes (an hour of 24 or more carries into the next day).
  OleDate GetBirthDate() const;

  // Moves the date by whole days while h passes 24 or falls below 0 and returns h brought
  // back into 0..24; h of exactly 24 or 0 leaves everything as it is, 48 is 24 of the next
  // day.
  double AdjustHour(double h, int d, int m, int y);
  // Moves the birth time; see the source for the rounding of whole hours.
  double AddMinutes(double minutes);
  void AddDays(int n);
  // Date and time from a date value; AMPM follows the hour.
  void SetBirthDate(OleDate date);

  // The saved persons: a cursor over the persons in name order.
  void SetDB(Database* db);
  Database* GetDB() const { return db_; }
  int Count() const;
  int16_t RecordCount() const;
  void MoveTo(int n);
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void Delete();
  void Save();
  void AddNew();
  // Loads the first person of that name by NameRule::Folded from the main database:
  // 1 when found, else 0 with the record untouched. The name is bound as a parameter, so any
  // text is safe.
  int FindPerson(const QString& name, const Database& mainDatabase);

  // Copies a row's columns into the fields. A row that breaks the table's rules throws
  // before any field changes.
  void ReadRow(const Recordset& row);
  void WriteRow(Recordset& row) const;

 private:
  void ReadCurrentRow();
  // The cursor over the saved persons, opened at its first use; DatabaseError without a
  // database.
  Recordset& Cursor() const;

  // The fields of the record, apart from its cursor, so a row can be read whole.
  struct Fields {
    QString name;
    int16_t sex = 0;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    int32_t hour = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    int16_t ampm = 0;
    QString country;
    int32_t latDeg = 0;
    int32_t latMT = 0;
    QString textNS;
    int32_t longDeg = 0;
    int32_t longMT = 0;
    QString textEW;
    QString plob;
    QString gmtDiff;
    QString timeCorr;
    int32_t timeCorrInde = 0;
  };
  Fields f_;

  Database* db_ = nullptr;
  mutable std::optional<Recordset> cursor_;
};
