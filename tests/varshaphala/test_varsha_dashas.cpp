// SPDX-License-Identifier: GPL-3.0-or-later
// The periods that divide an annual year: the Patyayini shares of the krishamshas, the
// Mudda Yogini and Vimshottari tables, and the dates that run through them.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <vector>

#include "varshaphala/VarshaDashas.h"

namespace {

using VarshaDashas::Patyayini;

// Bodies by index: 0 Lagna, 1 Sun, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon.
TEST(VarshaDashas, PatyayiniOrdersByKrishamshaAndSharesTheYear) {
  const auto rows = Patyayini({10, 5, 20, 15, 25, 2, 28, 12});
  const int planets[] = {5, 1, 0, 7, 3, 2, 4, 6};
  const double steps[] = {2, 3, 5, 2, 3, 5, 5, 3};
  const int days[] = {26, 39, 65, 26, 39, 65, 65, 39};
  double total = 0;
  int rounded = 0;
  for (size_t r = 0; r < 8; ++r) {
    EXPECT_EQ(rows[r].planet, planets[r]) << r;
    EXPECT_DOUBLE_EQ(rows[r].step, steps[r]) << r;
    EXPECT_EQ(VarshaDashas::WholeDays(rows[r].days), days[r]) << r;
    total += rows[r].days;
    rounded += VarshaDashas::WholeDays(rows[r].days);
  }
  EXPECT_NEAR(total, 365.2564, 1e-9);
  EXPECT_EQ(rounded, 364);
}

TEST(VarshaDashas, EqualKrishamshasGiveAnEmptyPeriod) {
  const auto rows = Patyayini({10, 12, 20, 15, 25, 2, 28, 12});
  const auto sun = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.planet == 1; });
  const auto moon = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.planet == 7; });
  EXPECT_LT(sun, moon);
  EXPECT_EQ(moon->step, 0.0);
  EXPECT_EQ(VarshaDashas::WholeDays(moon->days), 0);
  // Every krishamsha 0: nothing to divide, and no row has a period.
  for (const auto& row : Patyayini({})) EXPECT_EQ(row.days, 0.0);
}

TEST(VarshaDashas, WholeDaysRoundHalvesToEven) {
  const struct {
    double days;
    int whole;
  } cases[] = {{26.09, 26}, {2.5, 2}, {3.5, 4}, {0.5, 0}, {65.5, 66}, {64.49, 64}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(VarshaDashas::WholeDays(c.days), c.whole) << c.days;
}

TEST(VarshaDashas, MuddaYoginiStartsFromTheMoonAndTheYear) {
  EXPECT_EQ(VarshaDashas::YoginiStart(27, 2), 0);  // the eighth yogini
  EXPECT_EQ(VarshaDashas::YoginiDays(0), 81);
  EXPECT_EQ(VarshaDashas::YoginiStart(1, 0), 4);
  const int days[] = {81, 10, 20, 30, 41, 51, 61, 71};
  int total = 0;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(VarshaDashas::YoginiDays(k), days[k]) << k;
    total += days[k];
  }
  EXPECT_EQ(total, 365);
  const std::array<int, 8> order = VarshaDashas::YoginiOrder(6);
  EXPECT_EQ(order, (std::array<int, 8>{6, 7, 0, 1, 2, 3, 4, 5}));
}

TEST(VarshaDashas, MuddaVimshottariStartsFromTheMoonAndTheYear) {
  EXPECT_EQ(VarshaDashas::VimshottariStart(1, 0), 1);   // Ashwini: Ketu
  EXPECT_EQ(VarshaDashas::VimshottariStart(27, 0), 9);  // Revati: Mercury
  EXPECT_EQ(VarshaDashas::VimshottariStart(27, 1), 1);
  EXPECT_EQ(VarshaDashas::VimshottariStart(5, 25), 3);
  const int years[] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
  const int days[] = {21, 61, 18, 30, 21, 55, 49, 58, 52};
  int total = 0;
  for (size_t p = 0; p < 9; ++p) {
    EXPECT_EQ(VarshaDashas::VimshottariDays(years[p]), days[p]) << p;
    total += days[p];
  }
  EXPECT_EQ(total, 365);
}

QDate CalendarDate(OleDate d) { return QDate(d.Year(), d.Month(), d.Day()); }

// The periods run end to end through the year, each spanning the days it holds, and the
// last hands over on the natal birthday: a year is 364 to 366 days when the annual chart
// misses the birthday, and the last period takes up the difference.
TEST(VarshaDashas, PeriodsSpanTheirDaysAndTheLastEndsOnTheBirthday) {
  const std::vector<int> vimshottari = {21, 61, 18, 30, 21, 55, 49, 58, 52};
  const struct {
    const char* what;
    OleDate start;
    int day, month;
    QDate lastFrom, end;
  } cases[] = {
      {"on the birthday", OleDate::FromParts(2024, 7, 4, 6, 0), 4, 7, {2025, 5, 13}, {2025, 7, 4}},
      {"a day after it", OleDate::FromParts(2024, 7, 5, 23, 59), 4, 7, {2025, 5, 14}, {2025, 7, 4}},
      {"a day before it", OleDate::FromParts(2024, 7, 3, 0, 1), 4, 7, {2025, 5, 12}, {2025, 7, 4}},
      {"a day before it, across the new year", OleDate::FromParts(2021, 12, 31, 23, 0), 1, 1, {2022, 11, 9}, {2023, 1, 1}},
      // Born on 29 February: in a common year the birthday is the 28th.
      {"29 February, into a common year", OleDate::FromParts(2022, 2, 28, 9, 30), 29, 2, {2023, 1, 7}, {2023, 2, 28}},
      {"29 February, into a leap year", OleDate::FromParts(2023, 2, 28, 9, 30), 29, 2, {2024, 1, 7}, {2024, 2, 29}},
      {"29 February, a day after the 28th", OleDate::FromParts(2023, 3, 1, 9, 30), 29, 2, {2024, 1, 8}, {2024, 2, 29}},
      {"29 February, from a leap day", OleDate::FromParts(2024, 2, 29, 9, 30), 29, 2, {2025, 1, 7}, {2025, 2, 28}},
  };
  for (const auto& c : cases) {
    const std::vector<VarshaDashas::Period> periods = VarshaDashas::YearPeriods(c.start, vimshottari, c.day, c.month);
    ASSERT_EQ(periods.size(), 9u) << c.what;
    EXPECT_EQ(CalendarDate(periods[0].from), CalendarDate(c.start)) << c.what;
    int total = 0;
    for (size_t r = 0; r < 9; ++r) {
      if (r > 0) {
        EXPECT_EQ(periods[r].from, periods[r - 1].to) << c.what << r;
      }
      EXPECT_EQ(CalendarDate(periods[r].from).daysTo(CalendarDate(periods[r].to)), periods[r].days) << c.what << r;
      if (r < 8) {
        EXPECT_EQ(periods[r].days, vimshottari[r]) << c.what << r;
      }
      total += periods[r].days;
    }
    EXPECT_EQ(CalendarDate(periods[8].from), c.lastFrom) << c.what;
    EXPECT_EQ(CalendarDate(periods[8].to), c.end) << c.what;
    EXPECT_EQ(CalendarDate(VarshaDashas::YearEnd(c.start, c.day, c.month)), c.end) << c.what;
    EXPECT_EQ(total, CalendarDate(c.start).daysTo(c.end)) << c.what;
  }

  // A year of 364 days whose last period has none: the one before stops on the birthday
  // rather than run past it, and the last starts and ends there.
  const auto short_ = VarshaDashas::YearPeriods(OleDate::FromParts(2024, 7, 5), {200, 165, 0}, 4, 7);
  ASSERT_EQ(short_.size(), 3u);
  EXPECT_EQ(short_[1].days, 164);
  EXPECT_EQ(CalendarDate(short_[1].to), QDate(2025, 7, 4));
  EXPECT_EQ(short_[2].from, short_[2].to);
  EXPECT_EQ(short_[2].days, 0);
  // A period of no days starts and ends on the same date.
  const auto empty = VarshaDashas::YearPeriods(OleDate::FromParts(2024, 3, 1), {0, 5}, 1, 3);
  EXPECT_EQ(empty[0].from, empty[0].to);
}

// The Mudda Vimshottari periods are laid through the year like every other table, lord by
// lord from the natal Moon's nakshatra moved on a place a year.
TEST(VarshaDashas, MuddaVimshottariRunsTheNineLordsThroughTheYear) {
  const OleDate start = OleDate::FromParts(2024, 7, 5, 12, 0);
  const auto mudda = VarshaDashas::MuddaVimshottari(27, 8, start, 4, 7);
  const std::vector<int> days = {58, 52, 21, 61, 18, 30, 21, 55, 49};  // Saturn first (27 + 8 gives 8)
  const auto periods = VarshaDashas::YearPeriods(start, days, 4, 7);
  ASSERT_EQ(mudda.size(), 9u);
  for (size_t r = 0; r < 9; ++r) {
    EXPECT_EQ(mudda[r].position, static_cast<int>((7 + r) % 9 + 1)) << r;
    EXPECT_EQ(mudda[r].period.from, periods[r].from) << r;
    EXPECT_EQ(mudda[r].period.to, periods[r].to) << r;
    EXPECT_EQ(mudda[r].period.days, periods[r].days) << r;
  }
  EXPECT_EQ(mudda[8].period.days, 48);  // a day short: the year began a day after the birthday
}

}  // namespace
