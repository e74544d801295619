// SPDX-License-Identifier: GPL-3.0-or-later
// The Vakya ephemeris: positions by mean motion and the classical equations, and the Lagna
// by rising times.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vakya.h"
#include "platform/SwissEphemeris.h"

namespace {

constexpr double kPi = 3.14159265358979;

// a - b reduced into (-180, 180].
double Difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

class Vakya : public ::testing::Test {
 protected:
  // An object holding a Sun, an ayanamsha, a latitude and a clock time, for the Lagna.
  clsVakya& At(double surya, double ayanam, double latDeg, double latMin, int h, int m = 0, int s = 0) {
    v_.Surya = surya;
    v_.Ayanam = ayanam;
    v_.LatDeg = latDeg;
    v_.LatMT = latMin;
    v_.Hrs = h;
    v_.Mins = m;
    v_.Secs = s;
    return v_;
  }

  const SwissEphemeris swiss_{};
  clsVakya v_{swiss_};
};

TEST_F(Vakya, MeanMotionFromTheKaliEpoch) {
  // Every mean body is at 0 at the epoch; the 27 minutes back to the tables' meridian take
  // the mean Sun 0.01848 degrees back.
  EXPECT_NEAR(clsVakya::CalcMeanSun(0), 359.98152, 1e-5);
  // A solar year of the tables is 1577917828 / 4320000 days.
  EXPECT_NEAR(clsVakya::CalcMeanSun(1577917828.0 / 4320000.0), 359.98152, 1e-6);
  EXPECT_NEAR(clsVakya::CalcMeanSun(-1.0), 359.98152 - 0.985602, 1e-5);

  // 23 January 3102 BC (proleptic Gregorian) is Kali day 0.
  v_.Calculate(23, 1, -3101, 0, 0, 0, 10, 0, 0, 0);
  EXPECT_EQ(v_.FindKaliDin(), 0);
  EXPECT_NEAR(v_.Ketu, 0.000993, 1e-6);  // the node, too, is taken back to the meridian
  EXPECT_NEAR(v_.Rahu, 180.000993, 1e-6);
}

TEST_F(Vakya, PositionsAgreeWithAModernEphemeris) {
  // The tables are old; within the last century and more they still stay within a few
  // degrees of the Swiss Ephemeris, made sidereal by the Vakya ayanamsha. A wrong entry in
  // the tables shows as a large miss.
  const struct {
    int day, month, year;
  } dates[] = {{1, 3, 1900}, {15, 8, 1947}, {1, 1, 2000}, {21, 6, 2024}};
  const struct {
    double clsVakya::*value;
    int body;
    double tolerance;
  } bodies[] = {
      {&clsVakya::Surya, Ephemeris::Sun, 0.5},      {&clsVakya::Chandra, Ephemeris::Moon, 1.5},
      {&clsVakya::Mangal, Ephemeris::Mars, 3.0},    {&clsVakya::Budha, Ephemeris::Mercury, 3.0},
      {&clsVakya::Guru, Ephemeris::Jupiter, 3.0},   {&clsVakya::Shukra, Ephemeris::Venus, 3.0},
      {&clsVakya::Shani, Ephemeris::Saturn, 3.0},   {&clsVakya::Rahu, Ephemeris::MeanNode, 1.0},
  };
  for (const auto& d : dates) {
    v_.Calculate(d.day, d.month, d.year, 12, 0, 0, 28, 36, 77, 13, 99.0);
    // Noon at 82.5 E, in UT.
    const double jd = swiss_.JulianDay(d.year, d.month, d.day, 12.0 - 5.5);
    for (const auto& b : bodies) {
      const double tropical = swiss_.Calculate(jd + swiss_.DeltaT(jd), b.body).longitude;
      const double vakya = v_.*(b.value);
      EXPECT_GE(vakya, 0.0);
      EXPECT_LE(vakya, 360.0);
      EXPECT_NEAR(Difference(vakya, tropical - v_.Ayanam), 0.0, b.tolerance)
          << d.year << "-" << d.month << "-" << d.day << " body " << b.body;
    }
  }
}

TEST_F(Vakya, CalculateFillsEveryValue) {
  for (int year : {-500, 1000, 1900, 2000, 2050}) {
    v_.Calculate(17, 5, year, 9, 41, 30, 13, 5, 80, 17, 99.0);
    EXPECT_EQ(v_.dtDay, 17);
    EXPECT_EQ(v_.dtYear, year);
    EXPECT_EQ(v_.Secs, 30);
    EXPECT_EQ(v_.LongMT, 17);
    // The ayanamsha is the Vakya one of the day count with the time of day, not the one
    // passed in.
    const double k = v_.FindKaliDin() + (9 + 41 / 60.0 + 30 / 3600.0) / 24.0;
    EXPECT_DOUBLE_EQ(v_.Ayanam, clsVakya::CalcVakyaAyanamsha(k)) << year;
    EXPECT_NEAR(std::fmod(v_.Rahu - v_.Ketu + 360.0, 360.0), 180.0, 1e-9) << year;
    EXPECT_DOUBLE_EQ(v_.Lagan, v_.CalcLagan()) << year;
  }
}

TEST_F(Vakya, ArcCosine) {
  EXPECT_EQ(clsVakya::Acos(0), kPi / 2);
  EXPECT_EQ(clsVakya::Acos(-1), kPi);
  EXPECT_NEAR(*clsVakya::Acos(0.5), kPi / 3, 1e-12);
  EXPECT_NEAR(*clsVakya::Acos(-0.5), 2 * kPi / 3, 1e-12);
  EXPECT_EQ(clsVakya::Acos(1), std::nullopt);
  EXPECT_EQ(clsVakya::Acos(1.2), std::nullopt);
  EXPECT_EQ(clsVakya::Acos(-1.2), std::nullopt);
  EXPECT_EQ(clsVakya::Acos(std::nan("")), std::nullopt);
}

TEST_F(Vakya, RisingTimes) {
  At(100, 24, 0, 0, 12);
  const double equator[] = {278.3333333, 299.166667, 322.5, 322.5, 299.166667, 278.3333333,
                            278.3333333, 299.166667, 322.5, 322.5, 299.166667, 278.333333};
  for (int sign = 1; sign <= 12; ++sign) EXPECT_DOUBLE_EQ(v_.RashiRisingTime(sign), equator[sign - 1]);
  EXPECT_EQ(v_.RashiRisingTime(0), 0);
  EXPECT_EQ(v_.RashiRisingTime(13), 0);
  for (double sun : {0.0, 80.0, 200.0, 300.0}) {
    At(sun, 24, 0, 0, 12);
    EXPECT_NEAR(v_.SunriseHours(), 6.0, 1e-9) << sun;
  }

  for (double latitude : {28.6, -33.9, 60.0}) {
    At(100, 24, std::trunc(latitude), (latitude - std::trunc(latitude)) * 60, 12);
    double day = 0;
    for (int sign = 1; sign <= 12; ++sign) day += v_.RashiRisingTime(sign);
    EXPECT_NEAR(day, 3600, 0.001) << latitude;
    // North of the equator Aries to Gemini rise faster, south of it slower.
    EXPECT_EQ(v_.RashiRisingTime(1) < v_.RashiRisingTime(6), latitude > 0) << latitude;
    EXPECT_NEAR(v_.RashiRisingTime(3), 645 - v_.RashiRisingTime(4), 1e-9) << latitude;
  }
}

TEST_F(Vakya, LagnaAtNoonInDelhi) {
  // 1 January 2000, 12:00, 28 deg 36 min N: the tropical Sun 280.22 has declination -23.08,
  // the half day is 5.104 hours.
  At(256.03, 24.19, 28, 36, 12);
  EXPECT_NEAR(v_.SunriseHours(), 6.896, 0.001);
  EXPECT_NEAR(v_.CalcLagan(), 350.32, 0.02);
  // Calculate reaches the same with its own Sun and ayanamsha.
  v_.Calculate(1, 1, 2000, 12, 0, 0, 28, 36, 77, 13);
  EXPECT_NEAR(v_.Surya, 256.03, 0.005);
  EXPECT_NEAR(v_.Ayanam, 24.19, 0.005);
  EXPECT_NEAR(v_.Lagan, 350.33, 0.02);
}

TEST_F(Vakya, LagnaAtSunriseIsTheSun) {
  // With the Sun on the equator (tropical 0 or 180) the day is 12 hours at any latitude.
  const struct {
    double surya, ayanam, latitude;
  } cases[] = {{336, 24, 28.6}, {156, 24, -40}, {336, 24, 0}, {100, 24, 0}, {345.5, 23.5, 0}};
  for (const auto& m : cases) {
    At(m.surya, m.ayanam, std::trunc(m.latitude), 0, 6);
    v_.LatMT = (m.latitude - v_.LatDeg) * 60;
    // The tables' degree is not quite pi / 180, so 180 leaves a trace of declination.
    EXPECT_NEAR(v_.SunriseHours(), 6.0, 1e-6) << m.surya;
    EXPECT_NEAR(Difference(v_.CalcLagan(), m.surya), 0.0, 1e-6) << m.surya;
  }
  // A tropical Sun of exactly 360 is the start of Aries.
  At(336, 24, 28, 36, 7);
  EXPECT_TRUE(std::isfinite(v_.CalcLagan()));
  EXPECT_NEAR(v_.CalcLagan(), 336 + 30 * 150 / v_.RashiRisingTime(1), 1e-9);
}

TEST_F(Vakya, LagnaMovesOnThroughTheWholeDay) {
  // The Sun held still, the Lagna rises through all twelve signs in 24 hours: forward at
  // every step, never faster than the quickest sign allows, and round to where it started.
  for (double latitude : {0.0, 28.6, -33.9, 55.0}) {
    for (double sun : {10.0, 100.0, 256.03}) {
      const double latDeg = std::trunc(latitude);
      const double latMin = (latitude - latDeg) * 60;
      double fastest = 1e9;
      for (int sign = 1; sign <= 12; ++sign) fastest = std::fmin(fastest, At(sun, 24, latDeg, latMin, 0).RashiRisingTime(sign));
      const double maxStep = 30.0 * 25.0 / fastest;  // ten minutes are 25 vighatikas
      const double start = At(sun, 24, latDeg, latMin, 0).CalcLagan();
      double previous = start;
      for (int minutes = 10; minutes < 24 * 60; minutes += 10) {
        const double lagna = At(sun, 24, latDeg, latMin, minutes / 60, minutes % 60).CalcLagan();
        const double step = Difference(lagna, previous);
        EXPECT_GT(step, 0.0) << latitude << " " << sun << " " << minutes;
        EXPECT_LE(step, maxStep + 1e-9) << latitude << " " << sun << " " << minutes;
        previous = lagna;
      }
      const double last = At(sun, 24, latDeg, latMin, 23, 59, 59).CalcLagan();
      EXPECT_NEAR(Difference(start, last), 0.0, 0.01) << latitude << " " << sun;
    }
  }
}

TEST_F(Vakya, LagnaStaysANumber) {
  // Beyond the polar circles: the Sun up all day, down all day, and near the pole.
  for (double surya : {66.0, 246.0, 0.0}) {
    for (double latitude : {70.0, -70.0, 89.0}) {
      for (int hour : {0, 5, 12, 20}) {
        const double lagna = At(surya, 24, latitude, 0, hour).CalcLagan();
        EXPECT_TRUE(std::isfinite(lagna)) << surya << " " << latitude << " " << hour;
        EXPECT_GE(lagna, 0.0);
        EXPECT_LE(lagna, 360.0);
      }
    }
  }
  At(66, 24, 70, 0, 12);  // the Sun never sets: sunrise at midnight
  EXPECT_NEAR(v_.SunriseHours(), 0.0, 1e-9);
  At(246, 24, 70, 0, 12);  // the Sun never rises: a day of no length
  EXPECT_NEAR(v_.SunriseHours(), 12.0, 1e-9);
  // A clock time of 24 hours or more is no time of the day: the walk finds no sign.
  for (int hour : {24, 30, -1}) EXPECT_DOUBLE_EQ(At(100, 24.19, 28, 36, hour).CalcLagan(), 360 - 24.19);
}

}  // namespace
