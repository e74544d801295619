// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/person.h"

// A birth for a test or benchmark to fill a record with; by default noon of 1 January 2000,
// GMT, at Delhi (28 deg 37' N, 77 deg 13' E).
struct Birth {
  int day = 1, month = 1, year = 2000, hour = 12, minutes = 0;
  QString gmt = QStringLiteral("0");
  int latDeg = 28, latMT = 37;
  QString ns = QStringLiteral("N");
  int longDeg = 77, longMT = 13;
  QString ew = QStringLiteral("E");
};

inline void FillBirth(clsPerson& r, const Birth& b) {
  r.setDay(b.day);
  r.setMonth(b.month);
  r.setYear(b.year);
  r.setHour(b.hour);
  r.setMinutes(b.minutes);
  r.setGMTDIFF(b.gmt);
  r.setLatDeg(b.latDeg);
  r.setLatMT(b.latMT);
  r.setTextNS(b.ns);
  r.setLongDeg(b.longDeg);
  r.setLongMT(b.longMT);
  r.setTextEW(b.ew);
}
