// SPDX-License-Identifier: GPL-3.0-or-later
// The periods that divide an annual year: the Patyayini shares of the krishamshas, the
// Mudda Yogini and Vimshottari tables, and the dates that run through them.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST(VarshaDashas, DatesRunByWholeDaysAndEndOnTheBirthday) {
  const std::vector<int> vimshottari = {21, 61, 18, 30, 21, 55, 49, 58, 52};
  const struct {
    OleDate start;
    int day, month;
    const char* firstTo;
    const char* lastFrom;
    const char* lastTo;
  } cases[] = {
      // A birth on 29 February: the year reached has none.
      {OleDate::FromParts(2022, 2, 28, 9, 30), 29, 2, "21/03/2022", "07/01/2023", "28/02/2023"},
      // A birth on 1 January: the birthday nearest the date reached is in the next year.
      {OleDate::FromParts(2021, 12, 31, 23, 0), 1, 1, "21/01/2022", "09/11/2022", "01/01/2023"},
      {OleDate::FromParts(2024, 7, 4, 6, 0), 4, 7, "25/07/2024", "13/05/2025", "04/07/2025"},
  };
  for (const auto& c : cases) {
    const auto rows = VarshaDashas::DateRun(c.start, vimshottari, c.day, c.month);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].from, VarshaDashas::DateRun(c.start, {0}, 1, 1)[0].from);
    EXPECT_EQ(rows[0].to, QLatin1String(c.firstTo));
    for (size_t r = 1; r < 9; ++r) EXPECT_EQ(rows[r].from, rows[r - 1].to) << r;
    EXPECT_EQ(rows[8].from, QLatin1String(c.lastFrom));
    EXPECT_EQ(rows[8].to, QLatin1String(c.lastTo));
  }
  // A period of no days starts and ends on the same date.
  const auto empty = VarshaDashas::DateRun(OleDate::FromParts(2024, 3, 1), {0, 5}, 1, 3);
  EXPECT_EQ(empty[0].from, empty[0].to);
}

}  // namespace
