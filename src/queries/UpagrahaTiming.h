// SPDX-License-Identifier: GPL-3.0-or-later
// When the time-based upagrahas (10 Kala .. 16 Gulika, 17 Mandi) rise: the moment within the
// day or night of birth whose Lagna they are.
#pragma once

class clsPerson;

class UpagrahaTiming {
 public:
  // The moment, in decimal hours from the midnight the day or night is counted from, of
  // upagraha n on a weekday (1 Sunday .. 7 Saturday). The day or night begins at `start`
  // and lasts `length` decimal hours. Upagrahas 10..16 stand at the end (mode 1) or the start
  // (any other mode) of their planet's eighth; the day's eighths are ruled from the
  // weekday's own planet and the night's from the fifth planet counted from it. Mandi (17)
  // stands at a ghatika, a thirtieth, that the weekday gives. The moment may pass 24.
  // 0 for any other number.
  static double Moment(int n, bool day, int mode, int weekday, double start, double length);

  // The eighth (1..7 in mode 1, 0..6 in any other mode) whose end or start marks upagraha
  // 10..16; 0 for any other number.
  static int PartNumber(int n, bool day, int mode, int weekday);
  // Mandi's ghatika of the day or night of a weekday.
  static int MandiGhatika(bool day, int weekday);

  // Sets a record's time to a moment counted from the midnight that begins its date, to the
  // nearest second; a moment of 24 hours or more is on the next date.
  static void PlaceRecord(clsPerson& record, double moment);
};
