// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/person.h"

namespace {

// Checks the birth record: how its setters convert input, how its getters format it, and how time
// arithmetic carries into the date. At builds a record from a date and clock time, and DateTimeOf
// joins the date and time getters, so one comparison shows whether a carry reached day, month and
// year. Times and coordinates often appear as whole units, a point and minutes, which is not a
// decimal fraction, so the expected numbers must be read with care.
clsPerson At(int y, int m, int d, int h, int min) {
  clsPerson p;
  p.setYear(y);
  p.setMonth(m);
  p.setDay(d);
  p.setHour(h);
  p.setMinutes(min);
  return p;
}

QString DateTimeOf(const clsPerson& p) {
  return p.Day() + u'/' + p.Month() + u'/' + p.Year() + u' ' + p.GetBirthTime();
}

TEST(clsPerson, GetsGiveTheirTextForms) {
  clsPerson p = At(1980, 3, 5, 5, 7);
  p.setName(QStringLiteral("  Asha  "));
  p.setLatDeg(28);
  p.setLatMT(5);
  p.setTextNS(QStringLiteral("N "));
  p.setLongDeg(77);
  p.setLongMT(12);
  p.setTextEW(QStringLiteral("E"));
  p.setPLOB(QStringLiteral("Delhi"));
  p.setCountry(QStringLiteral("India"));
  EXPECT_EQ(p.Name(), QStringLiteral("Asha"));
  EXPECT_EQ(p.Day(), QStringLiteral("05"));
  EXPECT_EQ(p.Month(), QStringLiteral("03"));
  EXPECT_EQ(p.Hour(), QStringLiteral("5"));
  EXPECT_EQ(p.GetBirthTime(), QStringLiteral("05.07"));
  // 7 / 60 is 0.1167, so the true decimal time is rounded to two places: 5.12.
  EXPECT_DOUBLE_EQ(p.GetBirthDecimalTime(), 5.12);
  // The minutes are joined unpadded, so 28 degrees 5 minutes reads 28.5. Latitude() below puts
  // them in the hundredths instead and gives 28.05.
  EXPECT_EQ(p.GetLatti(), QStringLiteral("28.5N"));
  EXPECT_EQ(p.GetLongi(), QStringLiteral("77.12E"));
  EXPECT_EQ(p.GetLatitudeFull(), QStringLiteral("28.5 N"));
  EXPECT_EQ(p.GetBirthPlace(), QStringLiteral("Delhi, India"));
  p.setPLOB(QString());
  // An empty part takes its comma with it, and a country of blanks counts as empty.
  EXPECT_EQ(p.GetBirthPlace(), QStringLiteral("India"));
  p.setCountry(QStringLiteral(" "));
  EXPECT_EQ(p.GetBirthPlace(), QString());
  p.setPLOB(QStringLiteral("Delhi"));
  p.setCountry(QStringLiteral("India"));
  EXPECT_DOUBLE_EQ(p.Latitude(), 28.05);
  // Weekdays count from Sunday as 1.
  EXPECT_EQ(p.WeekDayOfBirth(), 4);  // 5 March 1980 was a Wednesday
  p.setMinutes(30);
  EXPECT_DOUBLE_EQ(p.GetBirthDecimalTime(), 5.5);
  p.setHour(23);
  p.setMinutes(59);
  EXPECT_DOUBLE_EQ(p.GetBirthDecimalTime(), 23.98);
}

TEST(clsPerson, LetsRoundHalvesToEvenAndRefuseNonNumbers) {
  clsPerson p;
  // A half goes to the even neighbour: 4.5 becomes 4, and the text 5.5 becomes 6.
  p.setDay(4.5);
  EXPECT_EQ(p.DayValue(), 4);
  p.setDay(QStringLiteral("5.5"));
  EXPECT_EQ(p.DayValue(), 6);
  EXPECT_THROW(p.setDay(QStringLiteral("x")), ConversionError);
  EXPECT_THROW(p.setDay(QString()), ConversionError);
  // A refused value leaves the field as it was.
  EXPECT_EQ(p.DayValue(), 6);
  // 40000 is a valid number but out of the field's range, so it raises a different error from text
  // that is no number.
  EXPECT_THROW(p.setSex(40000), OverflowError);
}

TEST(clsPerson, BirthTimeFullSetsAmPmWhenUnset) {
  // An ampm of 0 means unset and is filled in from the hour, 1 for AM and 2 for PM. A value
  // already set wins, so hour 15 with 1 prints 03:05 AM.
  const struct { int hour, ampm; const char* text; int ampmAfter; } cases[] = {
      {0, 0, "12:05 AM", 1}, {12, 0, "12:05 PM", 2}, {13, 0, "01:05 PM", 2}, {15, 1, "03:05 AM", 1}};
  for (const auto& c : cases) {
    clsPerson p = At(2000, 1, 1, c.hour, 5);
    p.setAMPM(c.ampm);
    EXPECT_EQ(p.GetBirthTimeFull(), QString::fromLatin1(c.text)) << c.hour;
    EXPECT_EQ(p.AMPMValue(), c.ampmAfter) << c.hour;
  }
}

TEST(clsPerson, AdjustHourFoldsWholeDays) {
  clsPerson p = At(1999, 12, 31, 10, 0);
  // The folded hour is returned and the extra day goes into the record's date; the stored clock
  // time stays 10.00.
  EXPECT_DOUBLE_EQ(p.AdjustHour(24.5, 31, 12, 1999), 0.5);
  EXPECT_EQ(DateTimeOf(p), QStringLiteral("01/01/2000 10.00"));

  clsPerson q = At(1999, 12, 31, 10, 0);
  // 24 and 0 both count as inside the day, so neither moves the date.
  EXPECT_DOUBLE_EQ(q.AdjustHour(24, 31, 12, 1999), 24);
  EXPECT_DOUBLE_EQ(q.AdjustHour(0, 31, 12, 1999), 0);
  EXPECT_EQ(q.Day(), QStringLiteral("31"));

  clsPerson r = At(2000, 3, 1, 0, 0);
  EXPECT_DOUBLE_EQ(r.AdjustHour(-0.5, 1, 3, 2000), 23.5);
  EXPECT_EQ(DateTimeOf(r), QStringLiteral("29/02/2000 00.00"));
  // The date is worked out from the arguments, not from the record, which holds 2000 here. 1900
  // was no leap year, so the day before 1 March is the 28th.
  EXPECT_DOUBLE_EQ(r.AdjustHour(-0.5, 1, 3, 1900), 23.5);
  EXPECT_EQ(r.Day() + r.Month() + r.Year(), QStringLiteral("28021900"));
  // More than a day away: every whole day goes into the date.
  EXPECT_DOUBLE_EQ(r.AdjustHour(50, 1, 3, 2000), 2);
  EXPECT_EQ(r.Day() + r.Month(), QStringLiteral("0303"));
  // 48 folds to 24 with one day carried, not to 0 with two, because 24 is still allowed.
  EXPECT_DOUBLE_EQ(r.AdjustHour(48, 1, 3, 2000), 24);
  EXPECT_EQ(r.Day() + r.Month(), QStringLiteral("0203"));
  // Two days are added to reach 0.5, so the date goes back two days, over 29 February.
  EXPECT_DOUBLE_EQ(r.AdjustHour(-47.5, 1, 3, 2000), 0.5);
  EXPECT_EQ(r.Day() + r.Month(), QStringLiteral("2802"));
  // 31 April is no date.
  EXPECT_THROW(r.AdjustHour(25, 31, 4, 2000), ConversionError);
}

TEST(clsPerson, AddMinutesStepsAsTheChartSearchesExpect) {
  // The result is hours, a point and unpadded minutes: 10:08 gives 10.8. Whole hours move one
  // minute further in their own direction, except a single hour, so -1500 from 01:00 ends at
  // 23:59. Up to an hour the sum is rounded, 7 + 30.5 = 37.5 to 38; above it the added minutes are
  // rounded first, 90.5 to 90, which gives 11:37.
  const struct { const char* name; int h, m; double add; const char* after; double result; } cases[] = {
      {"zero moves one minute", 10, 7, 0, "01/01/2000 10.08", 10.8},
      {"an hour", 10, 7, 60, "01/01/2000 11.07", 11.7},
      {"whole hours add a minute", 10, 7, 120, "01/01/2000 12.08", 12.8},
      {"half minute rounds to even", 10, 7, 30.5, "01/01/2000 10.38", 10.38},
      {"rounded above an hour", 10, 7, 90.5, "01/01/2000 11.37", 11.37},
      {"small fraction is lost", 10, 7, 0.3, "01/01/2000 10.07", 10.7},
      {"past midnight", 23, 0, 150, "02/01/2000 01.30", 1.3},
      {"before midnight", 0, 0, -1, "31/12/1999 23.59", 23.59},
      {"back over a day", 1, 0, -1500, "30/12/1999 23.59", 23.59},
  };
  for (const auto& c : cases) {
    clsPerson p = At(2000, 1, 1, c.h, c.m);
    EXPECT_DOUBLE_EQ(p.AddMinutes(c.add), c.result) << c.name;
    EXPECT_EQ(DateTimeOf(p), QString::fromLatin1(c.after)) << c.name;
  }
}

TEST(clsPerson, AddDaysAndSetBirthDate) {
  clsPerson p = At(2000, 2, 28, 14, 30);
  p.AddDays(1);
  EXPECT_EQ(DateTimeOf(p), QStringLiteral("29/02/2000 14.30"));
  p.AddDays(366);
  EXPECT_EQ(DateTimeOf(p), QStringLiteral("01/03/2001 14.30"));
  // This lands on 1 March 1899: 102 years with 25 leap days, 1904 to 2000, since 1900 had none.
  p.AddDays(-365 * 102 - 25);
  EXPECT_EQ(p.Year(), QStringLiteral("1899"));

  clsPerson q;
  // SetBirthDate replaces the date, hour, minutes and AM/PM but must leave the seconds alone.
  q.setseconds(9);
  q.SetBirthDate(OleDate::FromParts(1981, 3, 3, 14, 30));
  EXPECT_EQ(DateTimeOf(q), QStringLiteral("03/03/1981 14.30"));
  EXPECT_EQ(q.AMPMValue(), 2);
  EXPECT_EQ(q.SecondsValue(), 9);
  q.SetBirthDate(OleDate::FromParts(1981, 3, 3, 11, 59));
  EXPECT_EQ(q.AMPMValue(), 1);
  const OleDate back = q.GetBirthDate();
  EXPECT_EQ(back.Hour(), 11);
  EXPECT_EQ(back.Minute(), 59);
}

TEST(clsPerson, TimeCorrectionIsReadAsHoursAndMinutes) {
  clsPerson p;
  p.setTimeCorr(QStringLiteral("+01.30"));
  EXPECT_DOUBLE_EQ(p.TimeCorrHours(), 1.5);
  p.setTimeCorr(QStringLiteral("-00.45"));
  // The sign has to be taken from the text, since the hours are zero and carry none: -(0 + 45 /
  // 60) = -0.75.
  EXPECT_DOUBLE_EQ(p.TimeCorrHours(), -0.75);
  p.setTimeCorr(QStringLiteral("+00.00"));
  EXPECT_DOUBLE_EQ(p.TimeCorrHours(), 0);
  EXPECT_EQ(p.TimeCorr(), QStringLiteral("+00.00"));
}

}  // namespace
