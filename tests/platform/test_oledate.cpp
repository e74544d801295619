// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/OleDate.h"

namespace {

struct CalendarCase {
  const char* name;
  int y, m, d;        // as given, possibly out of range
  int ey, em, ed;     // the calendar date it names
  int weekday;        // 1 Sunday
};

const CalendarCase kCases[] = {
    {"epoch", 1899, 12, 30, 1899, 12, 30, 7},
    {"day after epoch", 1899, 12, 31, 1899, 12, 31, 1},
    {"carry 31 Feb 1981", 1981, 2, 31, 1981, 3, 3, 3},
    {"leap day 2000", 2000, 2, 29, 2000, 2, 29, 3},
    {"no leap day 1900", 1900, 2, 29, 1900, 3, 1, 5},
    {"month 13", 1999, 13, 1, 2000, 1, 1, 7},
    {"day 0", 2000, 3, 0, 2000, 2, 29, 3},
    {"before 1900", 1850, 6, 15, 1850, 6, 15, 7},
    {"month 0", 2001, 0, 15, 2000, 12, 15, 6},
};

TEST(OleDate, BuildsFromPartsWithCarrying) {
  for (const auto& c : kCases) {
    const OleDate d = OleDate::FromParts(c.y, c.m, c.d);
    EXPECT_EQ(d.Year(), c.ey) << c.name;
    EXPECT_EQ(d.Month(), c.em) << c.name;
    EXPECT_EQ(d.Day(), c.ed) << c.name;
    EXPECT_EQ(d.Weekday(), c.weekday) << c.name;
  }
  EXPECT_DOUBLE_EQ(OleDate::FromParts(1899, 12, 30).Days(), 0.0);
  EXPECT_DOUBLE_EQ(OleDate::FromParts(1900, 1, 1).Days(), 2.0);
  EXPECT_DOUBLE_EQ(OleDate::FromParts(2000, 1, 1).Days(), 36526.0);
}

TEST(OleDate, TimeOfDayIsTheFractionOnBothSidesOfTheEpoch) {
  const OleDate before = OleDate::FromParts(1899, 12, 29, 6, 0, 0);
  EXPECT_DOUBLE_EQ(before.Days(), -0.75);
  EXPECT_EQ(before.Day(), 29);
  EXPECT_EQ(before.Hour(), 6);
  const OleDate t = OleDate::FromParts(1981, 3, 3, 23, 59, 59);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 59);
  // A hair below the next minute reads as that minute, not as 10:59.
  const OleDate almost = OleDate(OleDate::FromParts(2000, 1, 1, 11, 0, 0).Days() - 1e-9);
  EXPECT_EQ(almost.Hour(), 11);
  EXPECT_EQ(almost.Minute(), 0);
}

TEST(OleDate, AddsAcrossMonthAndLeapDay) {
  const OleDate feb28 = OleDate::FromParts(2000, 2, 28, 23, 30);
  EXPECT_EQ(feb28.AddMinutes(45).Day(), 29);
  EXPECT_EQ(feb28.AddMinutes(45).Minute(), 15);
  EXPECT_EQ(feb28.AddDays(2).Month(), 3);
  EXPECT_EQ(feb28.AddDays(2).Day(), 1);
  EXPECT_EQ(feb28.AddHours(-24).Day(), 27);
  EXPECT_EQ(feb28.AddSeconds(1800).Day(), 29);
  const OleDate leap = OleDate::FromParts(2000, 2, 29, 10);
  EXPECT_EQ(leap.AddYears(1).Month(), 2);
  EXPECT_EQ(leap.AddYears(1).Day(), 28);
  EXPECT_EQ(leap.AddYears(1).Hour(), 10);
  EXPECT_EQ(leap.AddYears(4).Day(), 29);
  EXPECT_EQ(OleDate::FromParts(1999, 12, 31).AddDays(1).Year(), 2000);
}

TEST(OleDate, CountsHourBoundariesCrossed) {
  const OleDate a = OleDate::FromParts(2000, 1, 1, 10, 59, 0);
  const OleDate b = OleDate::FromParts(2000, 1, 1, 11, 1, 0);
  EXPECT_EQ(OleDate::HoursBetween(a, b), 1);
  EXPECT_EQ(OleDate::HoursBetween(b, a), -1);
  EXPECT_EQ(OleDate::HoursBetween(OleDate::FromParts(2000, 1, 1, 11, 0, 0), OleDate::FromParts(2000, 1, 1, 11, 59, 0)), 0);
  EXPECT_EQ(OleDate::HoursBetween(OleDate::FromParts(1899, 12, 29, 23, 30), OleDate::FromParts(1899, 12, 30, 0, 30)), 1);
}

TEST(OleDate, ValidatesDates) {
  EXPECT_TRUE(OleDate::IsValidDate(2000, 2, 29));
  EXPECT_FALSE(OleDate::IsValidDate(1900, 2, 29));
  EXPECT_FALSE(OleDate::IsValidDate(1981, 4, 31));
  EXPECT_FALSE(OleDate::IsValidDate(1981, 13, 1));
  EXPECT_FALSE(OleDate::IsValidDate(1981, 1, 0));
}

}  // namespace
