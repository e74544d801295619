// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/VarshaDashas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace VarshaDashas {

// Turns the natal Moon's nakshatra, the elapsed years and the krishamshas into the periods of one
// annual chart. MuddaVimshottari picks the lords and their whole days, then YearPeriods lays them
// out as dates up to the birthday that YearEnd finds through NearestBirthday. The functions share
// no state and work from their arguments alone.
int WholeDays(double days) {
  const double lower = std::floor(days);
  const double fraction = days - lower;
  auto n = static_cast<long long>(lower);
  // The absolute value matters below zero, where an odd n leaves -1 and not 1: -2.5 floors to -3
  // and still goes up to the even -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::llabs(n) % 2 == 1)) ++n;
  return static_cast<int>(n);
}

std::array<PatyayiniRow, 8> Patyayini(const std::array<double, 8>& krishamshas) {
  std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
  auto k = [&krishamshas](int body) { return krishamshas[static_cast<size_t>(body)]; };
  for (size_t i = 0; i < 8; ++i) {
    for (size_t j = i + 1; j < 8; ++j) {
      // Equal values are not swapped with each other, but a smaller one further on can reverse
      // them: 5, 5, 3 for bodies 0 to 2, the rest larger, ends as 2, 1, 0.
      if (k(order[i]) > k(order[j])) std::swap(order[i], order[j]);
    }
  }
  const double largest = k(order[7]);
  std::array<PatyayiniRow, 8> rows{};
  for (size_t r = 0; r < 8; ++r) {
    rows[r].planet = order[r];
    // The steps add up to the largest krishamsha, so the days add up to kYearDays.
    rows[r].step = r == 0 ? k(order[0]) : k(order[r]) - k(order[r - 1]);
    rows[r].days = largest > 0 ? rows[r].step / largest * kYearDays : 0.0;
  }
  return rows;
}

int YoginiStart(int nakshatra, int years) { return ((nakshatra + years + 3) % 8 + 8) % 8; }

// The eight lengths, 10 to 80, total 360 before stretching; once rounded they total 365.
int YoginiDays(int k) { return WholeDays(kYearDays / 360.0 * (k == 0 ? 80.0 : 10.0 * k)); }

std::array<int, 8> YoginiOrder(int start) {
  std::array<int, 8> order{};
  for (int r = 0; r < 8; ++r) order[static_cast<size_t>(r)] = (start + r) % 8;
  return order;
}

int VimshottariStart(int nakshatra, int years) { return Functions::WrapNine(nakshatra + years); }

int VimshottariDays(int periodYears) { return WholeDays(periodYears * 3.0 * kYearDays / 360.0); }

OleDate NearestBirthday(OleDate date, int natalDay, int natalMonth) {
  const OleDate day = date.DateOnly();
  OleDate best;
  double bestGap = -1;
  for (int year = day.Year() - 1; year <= day.Year() + 1; ++year) {
    int d = natalDay;
    if (!OleDate::IsValidDate(year, natalMonth, d) && natalMonth == 2 && d == 29) d = 28;
    if (!OleDate::IsValidDate(year, natalMonth, d)) continue;
    const OleDate candidate = OleDate::FromParts(year, natalMonth, d);
    const double gap = std::abs(candidate.Days() - day.Days());
    // The strict comparison keeps the earlier year on a tie. Looking a year either way matters
    // near New Year: for 2 January, a 31 December birthday is 2 days back.
    if (bestGap < 0 || gap < bestGap) {
      best = candidate;
      bestGap = gap;
    }
  }
  return bestGap < 0 ? day : best;
}

OleDate YearEnd(OleDate start, int natalDay, int natalMonth) {
  return NearestBirthday(start.DateOnly().AddDays(365), natalDay, natalMonth);
}

std::vector<Period> YearPeriods(OleDate start, const std::vector<int>& days, int natalDay, int natalMonth) {
  const OleDate end = YearEnd(start, natalDay, natalMonth);
  auto until = [end](OleDate date) { return std::min(date, end); };
  auto between = [](OleDate from, OleDate to) { return static_cast<int>(std::lround(to.Days() - from.Days())); };
  std::vector<Period> periods;
  periods.reserve(days.size());
  OleDate running = start.DateOnly();
  for (int d : days) {
    Period period;
    period.from = until(running);
    running = running.AddDays(d);
    period.to = until(running);
    periods.push_back(period);
  }
  // The year closes on the birthday, whatever the whole days of its periods add up to.
  if (!periods.empty()) periods.back().to = end;
  // Counted only after the last end is set: lengths 200 and 200 in a 365-day year become 200 and
  // 165.
  for (Period& period : periods) period.days = between(period.from, period.to);
  return periods;
}

std::vector<MuddaPeriod> MuddaVimshottari(int nakshatra, int years, OleDate start, int natalDay, int natalMonth) {
  const int first = VimshottariStart(nakshatra, years);
  std::vector<int> positions;
  std::vector<int> days;
  for (int r = 0; r < 9; ++r) {
    const int position = Functions::WrapNine(first + r);
    positions.push_back(position);
    const int lord = Functions::VimOrderPlanet(position).value_or(0);
    days.push_back(VimshottariDays(clsPlanets::GetVimSotPeriods(lord).value_or(0)));
  }
  const std::vector<Period> periods = YearPeriods(start, days, natalDay, natalMonth);
  std::vector<MuddaPeriod> mudda;
  for (std::size_t r = 0; r < periods.size(); ++r) mudda.push_back({positions[r], periods[r]});
  return mudda;
}

}  // namespace VarshaDashas
