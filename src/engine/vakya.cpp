// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/vakya.h"

#include <cmath>

#include "platform/Ephemeris.h"

namespace {
// Revolutions of the equinox per Mahayuga, and where the count stands at Kali day 0. The
// offset is kept to the last bit of the tables it comes from: it is the double just above
// 52.29.
constexpr double kEquinoxRevolutions = 179.929;
constexpr double kAyanamshaAtEpoch = 52.29000000000002;
}  // namespace

int32_t clsVakya::JulianDayNumber(int32_t day, int32_t month, int32_t year) const {
  // The Julian date at 0 h ends in .5; the civil day is the one whose noon follows it.
  return static_cast<int32_t>(std::trunc(ephemeris_.JulianDay(year, month, day, 0.0))) + 1;
}

double clsVakya::FindKaliDin() const {
  return static_cast<double>(JulianDayNumber(dtDay, dtMonth, dtYear) - kKaliEpoch);
}

double clsVakya::CalcVakyaAyanamsha(double kaliDin) {
  const double x = kaliDin / kMahayugaDays * kEquinoxRevolutions;
  return (x - std::floor(x)) * 360.0 - kAyanamshaAtEpoch;
}
