// SPDX-License-Identifier: GPL-3.0-or-later
#include "varshaphala/VarshaDashas.h"

#include <cmath>
#include <cstdlib>

#include "dashas/DashaCommon.h"
#include "engine/Functions.h"

namespace VarshaDashas {

int WholeDays(double days) {
  const double lower = std::floor(days);
  const double fraction = days - lower;
  auto n = static_cast<long long>(lower);
  if (fraction > 0.5 || (fraction == 0.5 && std::llabs(n) % 2 == 1)) ++n;
  return static_cast<int>(n);
}

std::array<PatyayiniRow, 8> Patyayini(const std::array<double, 8>& krishamshas) {
  std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
  auto k = [&krishamshas](int body) { return krishamshas[static_cast<size_t>(body)]; };
  for (size_t i = 0; i < 8; ++i) {
    for (size_t j = i + 1; j < 8; ++j) {
      if (k(order[i]) > k(order[j])) std::swap(order[i], order[j]);
    }
  }
  const double largest = k(order[7]);
  std::array<PatyayiniRow, 8> rows{};
  for (size_t r = 0; r < 8; ++r) {
    rows[r].planet = order[r];
    rows[r].step = r == 0 ? k(order[0]) : k(order[r]) - k(order[r - 1]);
    rows[r].days = largest > 0 ? rows[r].step / largest * kYearDays : 0.0;
  }
  return rows;
}

int YoginiStart(int nakshatra, int years) { return ((nakshatra + years + 3) % 8 + 8) % 8; }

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
    if (bestGap < 0 || gap < bestGap) {
      best = candidate;
      bestGap = gap;
    }
  }
  return bestGap < 0 ? day : best;
}

std::vector<DateRow> DateRun(OleDate start, const std::vector<int>& days, int natalDay, int natalMonth) {
  std::vector<DateRow> rows;
  rows.reserve(days.size());
  OleDate running = start;
  for (int d : days) {
    DateRow row;
    row.from = Dashas::DateText(running);
    running = running.AddDays(d);
    row.to = Dashas::DateText(running);
    rows.push_back(row);
  }
  if (!rows.empty()) rows.back().to = Dashas::DateText(NearestBirthday(running, natalDay, natalMonth));
  return rows;
}

}  // namespace VarshaDashas
