// SPDX-License-Identifier: GPL-3.0-or-later
// One body followed through time without casting the chart: what a time search reads at
// each of its steps, reckoned by the same arithmetic as a calculation, so that a search that
// follows the Sun or the Lagna alone finds the moment a search casting whole charts finds.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"

namespace {

void CheckFollowed(int body) {
  if (body < 0 || body > 12) {
    throw std::out_of_range("FollowBody: body " + std::to_string(body) + " outside 0..12");
  }
}

}  // namespace

double clsPlanets::SiderealOf(double tropical, const std::optional<double>& ayanamsha) {
  return ayanamsha ? Functions::WrapLongitude(tropical - *ayanamsha) : tropical;
}

double clsPlanets::LagnaOfMoments(const Moments& moments) const {
  const double ayanamsha = AyanamshaOf(moments).value_or(0.0);
  return CalcAscendant(LocalSiderealTime(moments.ut), NorthLatitude(), ObliquityAt(Centuries(moments.ut)), ayanamsha);
}

double clsPlanets::LongitudeOfRecord(int body) const {
  CheckFollowed(body);
  const Moments now = TimeOf(person_);
  if (body == 0) return LagnaOfMoments(now);
  return SiderealOf(TropicalAt(body, now.ut, now.ut.Hours()), AyanamshaOf(now));
}

clsPlanets::BodyMotion clsPlanets::FollowBody(int body) const {
  CheckFollowed(body);
  const Moments now = TimeOf(person_);
  BodyMotion motion;
  if (body == 0) {
    motion.longitude = LagnaOfMoments(now);
    // As PlanetSpeed measures the Lagna: the record copied and moved on an hour.
    clsPerson later;
    CopyRecordTo(later);
    later.AddMinutes(60);
    motion.hourly = Functions::WrapDegrees(LagnaOfMoments(TimeOf(later)) - motion.longitude);
    return motion;
  }
  // Both places lose the ayanamsha of the moment itself, as a calculation's store does.
  const std::optional<double> ayanamsha = AyanamshaOf(now);
  motion.longitude = SiderealOf(TropicalAt(body, now.ut, now.ut.Hours()), ayanamsha);
  const double later = SiderealOf(TropicalAt(body, now.ut, now.ut.Hours() + 1.0), ayanamsha);
  motion.hourly = Functions::ShortArc(later - motion.longitude);
  return motion;
}
