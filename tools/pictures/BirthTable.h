// SPDX-License-Identifier: GPL-3.0-or-later
// The births the picture tool casts, read from a tab-separated table with a header line and
// the columns name, sex (M or F), date (dd/mm/yyyy), time (hh:mm, 24-hour), GMT difference
// (+hh:mm), latitude (dd:mm N or S), longitude (ddd:mm E or W) and place ("City, Country").
#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

struct BirthRow {
  QString name;
  bool female = false;
  QString date;       // as the entry screen takes it: dd/mm/yyyy
  int hour = 0;       // 0..23
  int minutes = 0;
  QString gmt;        // as the entry screen takes it: +hh.mm
  QString latitude;   // ddd:mm
  QString ns;         // N or S
  QString longitude;  // ddd:mm
  QString ew;         // E or W
  QString city;
  QString country;

  // The time as the entry screen's field shows it, hh.mm on the 24-hour clock.
  QString TimeText() const;
};

struct BirthTableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace BirthTable {
// Every birth of the file, in order; a line that does not read throws, naming its number.
QList<BirthRow> Read(const QString& path);
}  // namespace BirthTable
