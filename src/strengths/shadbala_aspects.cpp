// SPDX-License-Identifier: GPL-3.0-or-later
// Dik bala (direction), Naisargika bala (nature) and Drig bala (aspects).
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"
#include "strengths/shadbala_memo.h"

namespace {

// The house (as a BhavMid index) whose middle is planet 1..7's strong point: the 10th for
// the Sun and Mars, the 1st for Mercury and Jupiter, the 4th for the Moon and Venus, the 7th
// for Saturn. The weak point is the middle opposite.
constexpr int kStrongHouse[8] = {0, 9, 0, 3, 9, 0, 6, 3};
constexpr int kWeakHouse[8] = {0, 3, 6, 9, 3, 6, 0, 9};

// The natural strength factor of planets 1..7 (Sun 7 down to Saturn 1).
constexpr int kNaturalFactor[8] = {0, 7, 3, 5, 2, 4, 1, 6};

}  // namespace

QString clsShadBala::SBDikBala(int planet) {
  return Remember(ShadBalaMemo::Dik, planet, [&] {
    double value = 0;
    if (planet >= 1 && planet <= 7) {
      const double strong = chart_.BhavMid(kStrongHouse[planet]);
      const double weak = chart_.BhavMid(kWeakHouse[planet]);
      const double longitude = Longitude(planet);
      // The weak point lies opposite the strong one, so one of the two forward arcs is at
      // most half a circle; a third of the planet's distance from its weak point remains.
      const double fromStrong = Functions::WrapDegrees(longitude - strong);
      const double fromWeak = Functions::WrapDegrees(longitude - weak);
      if (fromStrong <= 180) value = 60 - fromStrong / 3;
      else if (fromWeak <= 180) value = fromWeak / 3;
    }
    return Numeric::NumberToFixed2(value);
  });
}

double clsShadBala::SBNaisargikaBala(int planet) {
  if (planet < 1 || planet > 7) return 0;
  return Numeric::NumberFromText(Numeric::NumberToFixed2(60.0 * kNaturalFactor[planet] / 7.0));
}

double clsShadBala::AspectValue(double arc) {
  if (arc <= 30 || arc >= 300) return 0;
  if (arc <= 60) return (arc - 30) / 2;
  if (arc <= 90) return arc - 60 + 15;
  if (arc <= 120) return (120 - arc) / 2 + 30;
  if (arc <= 150) return 150 - arc;
  if (arc <= 180) return (arc - 150) * 2;
  return (300 - arc) / 2;
}

void clsShadBala::SetDrigBala() {
  for (int i = 1; i <= 7; ++i) {
    for (int j = 1; j <= 7; ++j) {
      if (i != j) drigAngle_[i][j] = Functions::WrapDegrees(Longitude(i) - Longitude(j));
      drigValue_[i][j] = AspectValue(drigAngle_[i][j]);
    }
    // Mars, Jupiter and Saturn add to their full aspects; Mars' ranges hold their lower
    // ends, Jupiter's and Saturn's do not.
    const double mars = drigAngle_[i][4];
    if ((mars >= 90 && mars <= 120) || (mars >= 210 && mars <= 240)) drigSpecial_[i][4] = 15;
    const double jupiter = drigAngle_[i][5];
    if ((jupiter > 120 && jupiter <= 150) || (jupiter > 240 && jupiter <= 270)) drigSpecial_[i][5] = 30;
    const double saturn = drigAngle_[i][6];
    if ((saturn > 60 && saturn <= 90) || (saturn > 270 && saturn <= 300)) drigSpecial_[i][6] = 45;
  }
}

double clsShadBala::DrigAngle(int aspected, int aspecting) const { return drigAngle_.at(aspected).at(aspecting); }
double clsShadBala::DrigValue(int aspected, int aspecting) const { return drigValue_.at(aspected).at(aspecting); }
double clsShadBala::DrigSpecial(int aspected, int aspecting) const {
  return drigSpecial_.at(aspected).at(aspecting);
}

double clsShadBala::Posify(double value) { return value >= 0 ? value : 0; }

bool clsShadBala::CondBenefic(int planet) const {
  if (planet == 7) return Functions::WrapDegrees(Longitude(7) - Longitude(1)) <= 180;
  if (planet == 2) {
    const int sign = chart_.Sign(2);
    return clsPlanets::CheckOwnHouse(2, sign) || chart_.Exalted(2) || sign == chart_.Sign(5) ||
           sign == chart_.Sign(3) || chart_.IfPlanetAspects(2, 5);
  }
  return false;
}

QString clsShadBala::SBDrigBala(int planet) {
  if (planet < 0 || planet > 7) {
    throw std::out_of_range("Drig bala is for planets 0 to 7, not " + std::to_string(planet));
  }
  return Remember(ShadBalaMemo::Drig, planet, [&] {
    SetDrigBala();
    const bool moonBenefic = CondBenefic(7);
    const bool mercuryBenefic = CondBenefic(2);
    double sum = 0;
    for (int other = 1; other <= 7; ++other) {
      const bool benefic = other == 3 || other == 5 || (other == 7 && moonBenefic) || (other == 2 && mercuryBenefic);
      const double aspect = drigValue_[planet][other] + drigSpecial_[planet][other];
      if (other != planet) sum += benefic ? aspect : -aspect;
    }
    return Numeric::NumberToFixed2(sum / 4);
  });
}
