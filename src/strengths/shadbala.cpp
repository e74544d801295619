// SPDX-License-Identifier: GPL-3.0-or-later
#include "strengths/shadbala.h"

#include "engine/planets.h"

namespace {

// Required minimums in virupas, by planet 1..7 (index 0 unused): the whole strength, then
// its Sthana, Dik, Kaala, Chesta and Ayana parts.
struct Minimums {
  int shad, sthana, dik, kala, chesta, ayan;
};
constexpr std::array<Minimums, 8> kMinimums{{
    {0, 0, 0, 0, 0, 0},
    {390, 165, 35, 112, 50, 30},  // Sun
    {420, 165, 35, 112, 50, 30},  // Mercury
    {330, 133, 50, 100, 30, 40},  // Venus
    {300, 96, 30, 67, 40, 20},    // Mars
    {390, 165, 35, 112, 50, 30},  // Jupiter
    {300, 96, 30, 67, 40, 20},    // Saturn
    {360, 133, 50, 100, 30, 40},  // Moon
}};

QString MinimumText(int planet, int Minimums::*field) {
  if (planet < 1 || planet > 7) return {};
  return QString::number(kMinimums[static_cast<size_t>(planet)].*field);
}

}  // namespace

clsShadBala::clsShadBala(const clsPlanets& chart) : chart_(chart) {}

double clsShadBala::Longitude(int slot) const { return chart_.LysPlnt(slot); }

QString clsShadBala::DesireMinShadBala(int planet) { return MinimumText(planet, &Minimums::shad); }
QString clsShadBala::DesireMinSthanaBala(int planet) { return MinimumText(planet, &Minimums::sthana); }
QString clsShadBala::DesireMinDikBala(int planet) { return MinimumText(planet, &Minimums::dik); }
QString clsShadBala::DesireMinKalaBala(int planet) { return MinimumText(planet, &Minimums::kala); }
QString clsShadBala::DesireMinChestaBala(int planet) { return MinimumText(planet, &Minimums::chesta); }
QString clsShadBala::DesireMinAyanBala(int planet) { return MinimumText(planet, &Minimums::ayan); }
