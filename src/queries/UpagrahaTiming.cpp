// SPDX-License-Identifier: GPL-3.0-or-later
#include "queries/UpagrahaTiming.h"

#include <cmath>

#include "engine/person.h"

namespace {

constexpr int kKala = 10;
constexpr int kGulika = 16;
constexpr int kMandi = 17;

// Sunday's eighth of the day and of the night whose end marks upagrahas 10..16. The day's
// eighths run Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn; the night's from Jupiter.
constexpr int kSundayDayPart[7] = {1, 2, 3, 4, 5, 6, 7};
constexpr int kSundayNightPart[7] = {4, 5, 6, 7, 1, 2, 3};

// Mandi's ghatika by weekday, Sunday first.
constexpr int kMandiDayGhatika[7] = {26, 22, 18, 14, 10, 6, 2};
constexpr int kMandiNightGhatika[7] = {10, 6, 2, 26, 22, 18, 14};

bool IsWeekday(int weekday) { return weekday >= 1 && weekday <= 7; }

}  // namespace

int UpagrahaTiming::PartNumber(int n, bool day, int mode, int weekday) {
  if (n < kKala || n > kGulika) return 0;
  const int lowest = mode == 1 ? 1 : 0;
  int part = (day ? kSundayDayPart : kSundayNightPart)[n - kKala] - (1 - lowest);
  // Each later weekday starts its eighths one planet on.
  if (weekday >= 2 && weekday <= 7) part -= weekday - 1;
  while (part < lowest) part += 7;
  return part;
}

int UpagrahaTiming::MandiGhatika(bool day, int weekday) {
  if (!IsWeekday(weekday)) return 0;
  return (day ? kMandiDayGhatika : kMandiNightGhatika)[weekday - 1];
}

double UpagrahaTiming::Moment(int n, bool day, int mode, int weekday, double start, double length) {
  if (n == kMandi) return start + MandiGhatika(day, weekday) / 30.0 * length;
  if (n < kKala || n > kGulika) return 0;
  return start + PartNumber(n, day, mode, weekday) / 8.0 * length;
}

void UpagrahaTiming::PlaceRecord(clsPerson& record, double moment) {
  long seconds = std::lround(moment * 3600.0);
  if (seconds >= 86400) {
    record.AddDays(1);
    seconds -= 86400;
  }
  record.setHour(static_cast<int>(seconds / 3600));
  record.setMinutes(static_cast<int>(seconds % 3600 / 60));
  record.setseconds(static_cast<int>(seconds % 60));
}
