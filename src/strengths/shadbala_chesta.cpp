// SPDX-License-Identifier: GPL-3.0-or-later
// Chesta bala, the strength of motion, from the mean motions counted since the epoch.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"
#include "strengths/shadbala_memo.h"

namespace {

// The motion in degrees over k x 10^(r - 1) days, by table, then r - 1 (units, tens,
// hundreds, thousands, ten thousands of days), then k - 1. The tables are the classical
// ones; where their printed figures strayed from the daily rate (Sun 0.98560265, Mars
// 0.52401933, Jupiter 0.08309633, Saturn 0.03343933, sheeghrochcha of Mercury 4.0923181 and
// of Venus 1.6021459 degrees a day) the entry is the rate times the days again.
constexpr double kMotion[6][5][9] = {
    {// Sun
     {0.9856, 1.9712, 2.9568, 3.9424106, 4.928, 5.9136, 6.8992, 7.8848, 8.8704},
     {9.856, 19.712, 29.568, 39.424106, 49.28, 59.136, 68.992, 78.848, 88.704},
     {98.5602, 197.1205, 295.6808, 34.2411, 132.8013, 231.3616, 329.9218, 68.4821, 167.0424},
     {265.6026, 171.2053, 76.808, 342.4106, 248.0133, 153.6159, 59.2186, 324.8212, 230.4239},
     {136.0265, 272.0531, 48.0796, 184.1062, 320.1327, 96.1593, 232.1868, 8.2124, 144.2389}},
    {// Mars
     {0.524, 1.048, 1.5721, 2.0961, 2.6201, 3.1441, 3.668, 4.192, 4.716},
     {5.24, 10.48, 15.721, 20.961, 26.201, 31.441, 36.68, 41.92, 47.16},
     {52.4, 104.8, 157.21, 209.61, 262.01, 314.41, 6.814, 59.22, 111.62},
     {164.02, 328.04, 132.06, 296.08, 100.1, 264.12, 68.14, 232.15464, 36.17},
     {200.19, 40.39, 240.58, 80.78, 280.97, 121.16, 321.36, 161.55, 1.74}},
    {// Jupiter
     {0.0831, 0.16619, 0.24929, 0.33239, 0.4155, 0.4986, 0.5817, 0.6658, 0.7479},
     {0.831, 1.6619, 2.4929, 3.3239, 4.155, 4.986, 5.817, 6.658, 7.479},
     {8.31, 16.619, 24.929, 33.239, 41.55, 49.86, 58.17, 66.477064, 74.79},
     {83.1, 166.19, 249.29, 332.39, 55.48, 138.58, 221.67, 304.77, 27.86697},
     {110.96, 221.96, 332.89, 83.85, 194.82, 305.78, 56.74, 167.71, 278.67}},
    {// Saturn
     {0.033439, 0.06688, 0.10032, 0.13376, 0.1672, 0.200636, 0.23408, 0.26751, 0.30095},
     {0.33439, 0.6688, 1.0032, 1.3376, 1.672, 2.00636, 2.3408, 2.6751, 3.0095},
     {3.3439, 6.688, 10.032, 13.376, 16.72, 20.0636, 23.408, 26.751, 30.095},
     {33.439, 66.88, 100.32, 133.76, 167.2, 200.636, 234.08, 267.51, 300.95},
     {334.39, 308.79, 283.18, 257.57, 231.97, 206.36, 180.75, 155.1464, 129.5397}},
    {// sheeghrochcha of Mercury
     {4.0923, 8.184, 12.277, 16.369, 20.462, 24.554, 28.646, 32.738, 36.8309},
     {40.923, 81.84, 122.77, 163.69, 204.62, 245.54, 286.46, 327.38, 8.309},
     {49.23, 98.46, 147.69, 196.93, 246.16, 295.39, 344.62, 33.85, 83.09},
     {132.3181, 264.64, 36.95, 169.27, 301.59, 73.908, 206.34, 338.5, 110.86},
     {243.18, 126.36, 9.54, 252.72, 135.9, 19.08, 262.26, 145.44, 28.63}},
    {// sheeghrochcha of Venus
     {1.60215, 3.20429, 4.806, 6.409, 8.010732, 9.6129, 11.21, 12.817, 14.419318},
     {16.0215, 32.0429, 48.06, 64.09, 80.10732, 96.129, 112.150213, 128.17, 144.19318},
     {160.215, 320.429, 120.64, 280.86, 81.0732, 241.29, 41.5, 201.72, 1.9318},
     {162.15, 324.29, 126.4377, 288.52, 90.732, 252.88, 55.02, 217.17, 19.318},
     {181.46, 2.93, 184.39, 5.86, 187.32, 8.87, 190.25, 11.71, 193.18}},
};

enum Table { kSun, kMars, kJupiter, kSaturn, kMercurySheeghra, kVenusSheeghra };

// The mean-motion table of a planet's mean longitude; -1 for none.
int MeanTable(int planet) {
  switch (planet) {
    case 1: case 2: case 3: return kSun;
    case 4: return kMars;
    case 5: return kJupiter;
    case 6: return kSaturn;
    default: return -1;
  }
}

}  // namespace

double clsShadBala::MotionTableEntry(int table, int k, int r) {
  if (table < 0 || table > 5 || k < 1 || k > 9 || r < 1 || r > 5) return 0;
  return kMotion[table][r - 1][k - 1];
}

double clsShadBala::MotionTableSum(int table, double days) {
  const double oneDay = MotionTableEntry(table, 1, 1);
  if (days < 0) return days * oneDay;
  // Whole days by their decimal digits (cut, never rounded, so no ten or hundred days are
  // lost near a digit's end); the fraction at the one-day rate.
  const double whole = std::floor(days);
  auto n = static_cast<long long>(whole);
  double sum = (days - whole) * oneDay;
  for (int r = 1; r <= 4; ++r) {
    sum += MotionTableEntry(table, static_cast<int>(n % 10), r);
    n /= 10;
  }
  // Beyond 99999 days the ten-thousands repeat the first entry of their row.
  if (n <= 9) sum += MotionTableEntry(table, static_cast<int>(n), 5);
  else sum += std::fmod(static_cast<double>(n) * MotionTableEntry(table, 1, 5), 360.0);
  return sum;
}

double clsShadBala::AharganaOfBirth() {
  if (!ahargana_) {
    const OleDate moment = chart_.UniversalTime().value().DateTime().AddHours(455.0 / 90.0);
    const OleDate yearStart = OleDate::FromParts(moment.Year(), 1, 1);
    const double daysIntoYear = std::floor(moment.Days() - yearStart.Days() + 1e-9);
    const double hours = (moment.Days() - moment.DateOnly().Days()) * 24;
    epochYear_ = moment.Year();
    ahargana_ = (moment.Year() - 1900) * 365.2564 + (daysIntoYear - 1) + hours / 24;
  }
  return *ahargana_;
}

double clsShadBala::MeanLongiOfPlanets(double days, int planet) {
  const int table = MeanTable(planet);
  if (table < 0) return 0;
  AharganaOfBirth();
  const double n = *epochYear_ - 1900;
  double epoch = 257.4568;
  if (planet == 4) epoch = 270.22;
  if (planet == 5) epoch = 220.04 - 3.33 - 0.0067 * n;
  if (planet == 6) epoch = 236.74 + 5 + 0.001 * n;
  return Functions::WrapDegrees(Functions::WrapDegrees(MotionTableSum(table, days)) + epoch);
}

double clsShadBala::SheeghrochchaOfPlanets(double days, int planet) {
  AharganaOfBirth();
  const double n = *epochYear_ - 1900;
  switch (planet) {
    case 2:
      return Functions::WrapDegrees(Functions::WrapDegrees(MotionTableSum(kMercurySheeghra, days)) + 164 + 6.67 -
                                    0.00133 * n);
    case 3:
      return Functions::WrapDegrees(Functions::WrapDegrees(MotionTableSum(kVenusSheeghra, days)) + 328.51 - 5 -
                                    0.0001 * n);
    case 4: case 5: case 6:
      return MeanLongiOfPlanets(days, 1);
    default:
      return 0;
  }
}

double clsShadBala::ChestaKendra(int planet) {
  const double days = AharganaOfBirth();
  const double mean = MeanLongiOfPlanets(days, planet);
  return Functions::WrapDegrees(SheeghrochchaOfPlanets(days, planet) - (mean + Longitude(planet)) / 2);
}

double clsShadBala::ReducedChestaKendra(int planet) {
  const double kendra = ChestaKendra(planet);
  return kendra <= 180 ? kendra : 360 - kendra;
}

double clsShadBala::SBChestaBala(int planet) {
  return Numeric::NumberFromText(Remember(ShadBalaMemo::Chesta, planet, [&] {
    if (planet == 1) return Numeric::NumberToFixed2(Numeric::NumberFromText(SBAyanaBala(1)));
    if (planet == 7) return Numeric::NumberToFixed2(Numeric::NumberFromText(SBPakshaBala(7)));
    if (planet < 2 || planet > 6) return Numeric::NumberToFixed2(0);
    return Numeric::NumberToFixed2(ReducedChestaKendra(planet) / 3);
  }));
}

// ---- Totals ----

double clsShadBala::ShadBalaSum(int planet) {
  return Numeric::NumberFromText(SBDikBala(planet)) + Numeric::NumberFromText(SBKaalaBala(planet)) +
         SBChestaBala(planet) + SBNaisargikaBala(planet) + Numeric::NumberFromText(SBDrigBala(planet)) +
         SBSthanaBala(planet);
}

QString clsShadBala::TotalShadBala(int planet) { return Numeric::NumberToFixed2(ShadBalaSum(planet)); }

QString clsShadBala::RupaShadbala(int planet) { return Numeric::NumberToFixed2(ShadBalaSum(planet) / 60); }
