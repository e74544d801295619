// SPDX-License-Identifier: GPL-3.0-or-later
// Strength of time, motion, declination and war, and the totals of the six strengths.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"
#include "support/Births.h"
#include "support/ChartFixture.h"

namespace {

// Checks the strengths that clsShadBala gives for time, motion, declination and planetary war, and
// then their totals. A test settles the birth or the positions in a ChartFixture, builds the model
// on that chart and compares its answers; the static tables and the date helpers are called
// without a model. Many answers are texts rounded to two decimals, so a sum rebuilt here is made
// of parts read back through this function and carries the same rounding as the model's. CastBirth
// puts stated longitudes under a real clock and place, while CalculateBirth takes the positions
// from the ephemeris too.
double Number(const QString& text) { return Numeric::NumberFromText(text); }

// A chart of a birth record cast from given positions: the clock and place count, the
// ephemeris only for the searches of sunrise, sunset and the solar year and month.
clsPlanets& CastBirth(ChartFixture& f, const Birth& b, ChartFixture::Bodies bodies, const QString& correction = {}) {
  // A reference into the fixture's own chart, so the record has to be complete before Cast runs on
  // it below.
  clsPerson& r = f.Chart().Person();
  FillBirth(r, b);
  // The text and its flag are set together on each call. A fixture is reused from case to case, so
  // the empty correction has to undo an earlier one, such as the "-01.00" of the fourth case
  // below.
  r.setTimeCorr(correction.isEmpty() ? QStringLiteral("+00.00") : correction);
  r.setTimeCorrInde(correction.isEmpty() ? 0 : 1);
  return f.Cast(100, bodies);
}

// The same birth through the ephemeris.
clsPlanets& CalculateBirth(ChartFixture& f, const Birth& b) {
  FillBirth(f.Chart().Person(), b);
  f.Chart().Calculate();
  return f.Chart();
}

// The strength is 60 at local mean noon and falls by 5 for each hour away from it; the night
// planets get the rest of 60. At 82°30' E, 82.5 / 15 is 5.5 hours, the zone itself, so 14:30 stays
// 14:30 and gives 60 - 2.5 x 5 = 47.50. At 116° E the sky runs 16 minutes behind a zone of 8
// hours, so 12:16 on the clock is noon. The last case falls back across midnight and is 11m08s
// from it, which gives 0.93.
TEST(KaalaBala, NataUnnataFollowsLocalMeanTime) {
  const struct {
    int longDeg, longMT;
    const char* ew;
    const char* gmt;
    int hour, minutes;
    const char* correction;
    const char* sun;
    const char* moon;
  } cases[] = {
      {82, 30, "E", "5.5", 14, 30, "", "47.50", "12.50"},
      {82, 30, "E", "5.5", 12, 0, "", "60.00", "0.00"},
      {82, 30, "E", "5.5", 0, 0, "", "0.00", "60.00"},
      {82, 30, "E", "5.5", 13, 0, "-01.00", "60.00", "0.00"},
      {116, 0, "E", "8", 12, 16, "", "60.00", "0.00"},
      {87, 30, "W", "-6", 11, 50, "", "60.00", "0.00"},
      {77, 13, "E", "5.5", 0, 10, "", "0.93", "59.07"},  // 23:48:52 the evening before
  };
  ChartFixture f;
  for (const auto& c : cases) {
    Birth b;
    b.longDeg = c.longDeg;
    b.longMT = c.longMT;
    b.ew = QString::fromLatin1(c.ew);
    b.gmt = QString::fromLatin1(c.gmt);
    b.hour = c.hour;
    b.minutes = c.minutes;
    clsShadBala model(CastBirth(f, b, {{1, 10}, {7, 200}}, QString::fromLatin1(c.correction)));
    const QString where = QStringLiteral("%1%2 %3:%4").arg(c.longDeg).arg(c.ew).arg(c.hour).arg(c.minutes);
    // The Sun and Venus take the day's share, the Moon and Saturn the night's. Mercury has 60 at
    // whatever hour, and number 9 is answered like the Sun.
    EXPECT_EQ(model.SBNataUnnataBala(1), QString::fromLatin1(c.sun)) << where.toStdString();
    EXPECT_EQ(model.SBNataUnnataBala(3), QString::fromLatin1(c.sun)) << where.toStdString();
    EXPECT_EQ(model.SBNataUnnataBala(7), QString::fromLatin1(c.moon)) << where.toStdString();
    EXPECT_EQ(model.SBNataUnnataBala(6), QString::fromLatin1(c.moon)) << where.toStdString();
    EXPECT_EQ(model.SBNataUnnataBala(2), QStringLiteral("60.00")) << where.toStdString();
    EXPECT_EQ(model.SBNataUnnataBala(9), QString::fromLatin1(c.sun)) << where.toStdString();
  }
}

// The elongation is folded into 0 to 180 and divided by 3, and the malefics get 60 less that. So
// 270 folds to 90 and gives 30 to both groups, while 45 gives 15 and 45. Number 0 is answered as a
// malefic.
TEST(KaalaBala, PakshaByTheMoonsElongation) {
  const struct { double elongation; const char* benefic; const char* malefic; } cases[] = {
      {0, "0.00", "60.00"}, {90, "30.00", "30.00"}, {180, "60.00", "0.00"}, {270, "30.00", "30.00"}, {45, "15.00", "45.00"}};
  ChartFixture f;
  for (const auto& c : cases) {
    clsShadBala model(f.Cast(0, {{1, 300}, {7, 300 + c.elongation}}));
    for (int benefic : {2, 3, 5, 7}) EXPECT_EQ(model.SBPakshaBala(benefic), QString::fromLatin1(c.benefic)) << c.elongation;
    for (int malefic : {1, 4, 6, 0}) EXPECT_EQ(model.SBPakshaBala(malefic), QString::fromLatin1(c.malefic)) << c.elongation;
  }
  // The Moon a hair behind the Sun: the difference wraps to exactly 360, a new Moon.
  clsPlanets& chart = f.Cast(0, {{1, 1e-14}, {7, 0}});
  // Adding 360 to -1e-14 rounds to 360 itself, because doubles near 360 lie further apart than
  // that. The assertion proves that the upper end is really reached; without it the expectations
  // below could pass on an ordinary small angle.
  ASSERT_EQ(Functions::WrapDegrees(chart.LysPlnt(7) - chart.LysPlnt(1)), 360.0);
  clsShadBala model(chart);
  for (int benefic : {2, 3, 5, 7}) EXPECT_EQ(model.SBPakshaBala(benefic), QStringLiteral("0.00")) << benefic;
  for (int malefic : {1, 4, 6, 0}) EXPECT_EQ(model.SBPakshaBala(malefic), QStringLiteral("60.00")) << malefic;
}

// Sign and navamsha count 15 each: the Sun gains in odd ones, the Moon and Venus in even ones.
// Venus therefore gets 0 from the very place that gives the Sun 30, and Mars, with one of each
// kind, gets 15.
TEST(KaalaBala, DinaRatriJoinsTheOddEvenParts) {
  ChartFixture f;
  clsShadBala model(f.Cast(0, {{1, 2}, {7, 32}, {3, 2}}));
  EXPECT_EQ(model.DinaRatriBala(1), QStringLiteral("30"));  // Aries, Aries navamsha
  EXPECT_EQ(model.DinaRatriBala(7), QStringLiteral("30"));  // Taurus, Capricorn navamsha
  EXPECT_EQ(model.DinaRatriBala(3), QStringLiteral("0"));   // Aries, Aries navamsha
  EXPECT_EQ(model.DinaRatriBala(4), QStringLiteral("15"));  // Aries, Pisces navamsha
}

// Horas are counted from sunrise, also after midnight. Noon is 4h42m after 07:18, so it lies in
// the fifth hora of Saturn's day: Saturn, Jupiter, Mars, Sun, Venus. 02:00 is in the 19th hora of
// Friday, which began with Venus, and 19 less two rounds of seven is the fifth, Jupiter's. Between
// 02:00 and 03:00 the night also passes from its second third to its last.
TEST(KaalaBala, LordsOfTheTimeAtNewDelhi) {
  // Saturday 1 January 2000, sunrise 07:18. Before sunrise the Vedic day is still Friday's.
  const struct { int hour; int vara, hora, third; } cases[] = {
      {12, 6, 3, 1},  // Saturn's day, Venus' hour, the Sun's third
      {2, 3, 5, 3},   // Venus' day, Jupiter's hour, Venus' third of the night
      {3, 3, 4, 4},   // Venus' day, Mars' hour, Mars' third
  };
  ChartFixture f;
  for (const auto& c : cases) {
    Birth b;
    b.latDeg = 28;
    b.latMT = 38;
    b.gmt = QStringLiteral("5.5");
    b.hour = c.hour;
    clsShadBala model(CalculateBirth(f, b));
    // The lords of the year and the month are not named here; the counters only require that one
    // planet of the seven holds each title.
    int varsha = 0, maasa = 0;
    for (int planet = 1; planet <= 7; ++planet) {
      EXPECT_EQ(model.SBVaraBala(planet), planet == c.vara ? QStringLiteral("45.00") : QStringLiteral("0.00"))
          << c.hour << "h planet " << planet;
      EXPECT_EQ(model.SBHoraBala(planet), planet == c.hora ? QStringLiteral("60.00") : QStringLiteral("0.00"))
          << c.hour << "h planet " << planet;
      // Jupiter has the 60 of the thirds whichever third it is, next to the lord of the current
      // one.
      const bool third = planet == c.third || planet == 5;
      EXPECT_EQ(model.SBTriBhagaBala(planet), third ? QStringLiteral("60.00") : QStringLiteral("0.00"))
          << c.hour << "h planet " << planet;
      varsha += model.VarshaBala(planet) == QStringLiteral("15.00") ? 1 : 0;
      maasa += model.MaasBala(planet) == QStringLiteral("30.00") ? 1 : 0;
    }
    EXPECT_EQ(varsha, 1) << c.hour;
    EXPECT_EQ(maasa, 1) << c.hour;
  }
}

TEST(KaalaBala, HoraOfASundayAndTheThirdAtSunset) {
  ChartFixture f;
  Birth sunday;
  sunday.day = 2;
  sunday.gmt = QStringLiteral("5.5");
  sunday.hour = 9;
  sunday.minutes = 48;  // 2.5 hours after the 07:18 sunrise
  clsShadBala model(CalculateBirth(f, sunday));
  // Times of day are held as hours and minutes around the decimal point, so 7.18 means 07:18. With
  // this sunrise 09:48 falls in the third hora of Sunday, after the Sun's and Venus', and it is
  // Mercury's.
  ASSERT_DOUBLE_EQ(f.Chart().SunRiseTime(), 7.18);
  EXPECT_EQ(model.SBHoraBala(2), QStringLiteral("60.00"));

  // Born on the minute of sunset: the moment of sunset decides between the day's last third
  // (Saturn's) and the night's first (the Moon's); one of them has it, beside Jupiter.
  Birth evening;
  evening.gmt = QStringLiteral("5.5");
  evening.hour = 17;
  evening.minutes = 40;
  // A first run at a provisional hour finds the sunset. The value is copied out as a number,
  // because the next CalculateBirth refills the same chart.
  const double sunset = CalculateBirth(f, evening).SunSetTime();
  evening.hour = static_cast<int>(sunset);
  // A sunset of 17.36 would split into 17 and 36. Rounding is needed here, since the fraction
  // times 100 can come out just under 36 and a plain cast would make it 35.
  evening.minutes = static_cast<int>(std::lround((sunset - evening.hour) * 100));
  clsPlanets& atSunset = CalculateBirth(f, evening);
  // Moving the birth to the sunset must leave the sunset itself where it was; otherwise the birth
  // would no longer be on that minute.
  ASSERT_DOUBLE_EQ(atSunset.SunSetTime(), sunset);
  clsShadBala dusk(atSunset);
  // Either side of sunset is accepted, but the model has to agree with the chart's own answer:
  // third 3 with Saturn by day, third 1 with the Moon by night.
  const bool byDay = atSunset.DayBirth();
  EXPECT_EQ(dusk.GetTriBhaga(), byDay ? 3 : 1);
  for (int planet = 1; planet <= 7; ++planet) {
    const bool third = planet == 5 || planet == (byDay ? 6 : 7);
    EXPECT_EQ(dusk.SBTriBhagaBala(planet), third ? QStringLiteral("60.00") : QStringLiteral("0.00")) << planet;
  }
}

TEST(ChestaBala, DayCountFromTheClockAt75Degrees50East) {
  // 12:00 UT on 1 January 2000 entered at Delhi and at New York.
  const struct { int hour; const char* gmt; int longDeg, longMT; const char* ew; } places[] = {
      {17, "5.5", 77, 13, "E"}, {7, "-5", 74, 0, "W"}};
  ChartFixture f;
  for (const auto& p : places) {
    Birth b;
    b.hour = p.hour;
    b.minutes = p.hour == 17 ? 30 : 0;
    b.gmt = QString::fromLatin1(p.gmt);
    b.longDeg = p.longDeg;
    b.longMT = p.longMT;
    b.ew = QString::fromLatin1(p.ew);
    clsShadBala model(CastBirth(f, b, {{1, 10}}));
    // 17:30 less 5.5 hours and 07:00 plus 5 hours are the same instant, so both places must give
    // one day count; the longitude and zone entered may not shift it.
    const double days = model.AharganaOfBirth();
    EXPECT_NEAR(days, 36525.350648, 1e-6) << p.gmt;
    EXPECT_NEAR(model.MeanLongiOfPlanets(days, 1), 256.9392, 1e-4);
    // Mercury's mean place is the mean Sun's. For Jupiter it is the other way round: the
    // sheeghrochcha is the mean Sun.
    EXPECT_NEAR(model.MeanLongiOfPlanets(days, 2), 256.9392, 1e-4);
    EXPECT_NEAR(model.MeanLongiOfPlanets(days, 4), 330.2138, 1e-4);
    EXPECT_NEAR(model.MeanLongiOfPlanets(days, 5), 11.1665, 1e-4);
    EXPECT_NEAR(model.MeanLongiOfPlanets(days, 6), 23.2237, 1e-4);
    EXPECT_NEAR(model.SheeghrochchaOfPlanets(days, 2), 243.8820, 1e-4);
    EXPECT_NEAR(model.SheeghrochchaOfPlanets(days, 3), 162.4586, 1e-4);
    EXPECT_NEAR(model.SheeghrochchaOfPlanets(days, 5), 256.9392, 1e-4);
    // With a day count of 0 the tables add nothing, so these are the starting longitudes
    // themselves.
    EXPECT_NEAR(model.MeanLongiOfPlanets(0, 1), 257.4568, 1e-9);
    EXPECT_NEAR(model.MeanLongiOfPlanets(0, 4), 270.22, 1e-9);
    // A body without the asked quantity answers 0 and does not throw: the Moon has no mean place
    // here, and the Sun no sheeghrochcha.
    EXPECT_EQ(model.MeanLongiOfPlanets(days, 7), 0);
    EXPECT_EQ(model.SheeghrochchaOfPlanets(days, 1), 0);
  }
}

// The day count is split into decimal digits and a table entry is added for each. For 1099.7 the
// thousand gives 265.6026 and the 99.7 gives 98.2643; the result, 363.8669, is left above 360, so
// a caller has to reduce it. A negative count gives a negative sum, and a fraction of a day counts
// in proportion.
TEST(ChestaBala, TablesSumDigitByDigit) {
  const struct { double days, sum; } sun[] = {
      {99.7, 98.2643}, {10000, 136.0265}, {2000, 171.2053}, {1099.7, 265.6026 + 98.2643}, {-2.5, -2.464}, {0.25, 0.2464}};
  for (const auto& c : sun) EXPECT_NEAR(clsShadBala::MotionTableSum(0, c.days), c.sum, 1e-4) << c.days;
  // Beyond 99999 days the ten thousands go round at their own rate.
  EXPECT_NEAR(clsShadBala::MotionTableSum(0, 120000), std::fmod(12 * 136.0265, 360), 1e-9);

  // Degrees moved in one day, one rate for each table.
  const double daily[6] = {0.98560265, 0.52401933, 0.08309633, 0.03343933, 4.0923181, 1.6021459};
  for (int table = 0; table < 6; ++table) {
    for (int r = 1; r <= 5; ++r) {
      for (int k = 1; k <= 9; ++k) {
        // Entry k of row r is the motion in k x 10^(r-1) days without its whole turns. For the
        // first table, k = 1 and r = 4 mean 1000 days: 985.60265, which leaves 265.60265.
        const double expected = std::fmod(k * std::pow(10.0, r - 1) * daily[table], 360.0);
        double gap = std::fabs(clsShadBala::MotionTableEntry(table, k, r) - expected);
        // Entries are compared around the circle: 359.95 against 0.02 differs by 359.93 as plain
        // numbers but by 0.07 as angles.
        gap = std::min(gap, 360 - gap);
        EXPECT_LT(gap, 0.12) << "table " << table << " r " << r << " k " << k;
      }
    }
  }
}

TEST(ChestaBala, AThirdOfTheReducedKendraAndTheLuminariesBorrow) {
  ChartFixture f;
  Birth b;
  clsPlanets& chart = CastBirth(f, b, {{1, 66}, {7, 246}, {4, 10}, {5, 10}});
  clsShadBala reader(chart);
  const double days = reader.AharganaOfBirth();
  const double sun = reader.MeanLongiOfPlanets(days, 1);
  // Each planet where its kendra (mean Sun less the mid-point of its mean and true places)
  // is 180, or, when that place would lie beyond 360, 0.
  std::array<double, 7> wanted{};
  for (int planet : {4, 5, 6}) {
    const double mean = reader.MeanLongiOfPlanets(days, planet);
    // Solves sun - (mean + place) / 2 = 180 for the place. The half makes the solution repeat
    // after 720, not 360, and the 1440 keeps the argument of fmod positive. With sun 250 and mean
    // 100 the place is 40, the mid-point 70 and the kendra 180, a third of which is 60.
    double place = std::fmod(2 * (sun - 180) - mean + 1440, 720);
    wanted[planet] = 60;
    if (place >= 360) {
      // Taking 360 off the place moves the mid-point by 180, so the kendra turns from 180 to 0.
      // With sun 250 and mean 200 the solution is 660; it becomes 300, the mid-point is then 250,
      // and the strength 0.
      place -= 360;
      wanted[planet] = 0;
    }
    chart.setLysPlnt(planet, place);
  }
  // Built after the positions have been changed, so that it answers for the final chart; the day
  // count and the mean places had to be known first to work those positions out.
  clsShadBala model(chart);
  for (int planet : {4, 5, 6}) EXPECT_DOUBLE_EQ(model.SBChestaBala(planet), wanted[planet]) << planet;
  // The Sun's motional strength is its declination strength, and the Moon's is its Paksha
  // strength. Both come as texts, hence the conversion.
  EXPECT_DOUBLE_EQ(model.SBChestaBala(1), Number(model.SBAyanaBala(1)));
  EXPECT_DOUBLE_EQ(model.SBChestaBala(7), Number(model.SBPakshaBala(7)));
  for (int planet = 1; planet <= 7; ++planet) {
    EXPECT_GE(model.SBChestaBala(planet), 0);
    EXPECT_LE(model.SBChestaBala(planet), 60);
  }
}

// A planet has 30 on the equator and gains or loses a third of its arc from the nearer equinox.
// For the Sun, 45 north gives 30 + 15 = 45.00. Venus loses in the south, so at 315 it has 15.00;
// the Moon and Saturn gain there; Mercury gains on both sides. Texts are compared exactly, so "30"
// without decimals is part of the expectation.
TEST(AyanaBala, DeclinationBySideOfTheEquator) {
  const struct { int planet; double tropical; const char* text; } cases[] = {
      {1, 90, "60.00"},  {1, 270, "0.00"},  {1, 45, "45.00"}, {6, 90, "0.00"},   {7, 270, "60.00"},
      {2, 270, "60.00"}, {2, 45, "45.00"},  {2, 90, "60.00"}, {4, 0, "30"},      {3, 180, "30"},
      {1, 0, "60"},      {1, 180, "60"},    {5, 135, "45.00"}, {3, 315, "15.00"}};
  ChartFixture f;
  for (const auto& c : cases) {
    // The positions are sidereal: the tropical place less an ayanamsha of 24.
    ChartPositions p = ChartFixture::Positions(0, {{c.planet, std::fmod(c.tropical - 24 + 360, 360)}});
    // The model has to add this back to get the tropical place. A tropical 0 is stored as 336, so
    // the sum reaches 360 and must count as the equinox again.
    p.ayanamsha = 24;
    clsShadBala model(f.Cast(p));
    EXPECT_EQ(model.SBAyanaBala(c.planet), QString::fromLatin1(c.text)) << c.planet << " at " << c.tropical;
  }
}

// What a planet brings to a war, as the model's members give it.
double WarSum(clsShadBala& m, int p) {
  // Sthana and Dik bala count here although they are no part of Kaala bala, while Ayana bala and
  // the war share itself stay out. This list and the one summed for SBKaalaBala further down must
  // not be merged.
  return Number(m.SBPakshaBala(p)) + Number(m.SBNataUnnataBala(p)) + Number(m.SBTriBhagaBala(p)) +
         Number(m.VarshaBala(p)) + Number(m.MaasBala(p)) + Number(m.SBVaraBala(p)) + Number(m.SBHoraBala(p)) +
         m.SBSthanaBala(p) + Number(m.SBDikBala(p));
}

TEST(YuddhaBala, TheSmallerLongitudeGainsTheGapOverItsOwnDisc) {
  ChartFixture f;
  Birth b;
  b.gmt = QStringLiteral("5.5");
  clsShadBala model(CastBirth(f, b, {{1, 200}, {7, 30}, {4, 100.3}, {5, 101.3}, {2, 250}, {3, 300}, {6, 150}}));
  const double gap = std::fabs(WarSum(model, 4) - WarSum(model, 5));
  // Each side divides the same gap by its own disc, so gain and loss do not cancel. A gap of 47
  // would give Mars 5.00 and cost Jupiter 0.25.
  EXPECT_EQ(model.SBYuddhaBala(2, 4), Numeric::NumberToFixed2AwayFromZero(gap / 9.4));
  EXPECT_EQ(model.SBYuddhaBala(2, 5), Numeric::NumberToFixed2AwayFromZero(-gap / 190.4));
  // Mercury, at 250, has no planet within a degree, and so no share.
  EXPECT_EQ(model.SBYuddhaBala(2, 2), QStringLiteral("0.00"));
  // The Kaala bala of a warring planet is its eight other parts and this share.
  for (int planet : {4, 5, 2}) {
    const double parts = Number(model.SBPakshaBala(planet)) + Number(model.SBNataUnnataBala(planet)) +
                         Number(model.SBTriBhagaBala(planet)) + Number(model.VarshaBala(planet)) +
                         Number(model.MaasBala(planet)) + Number(model.SBVaraBala(planet)) +
                         Number(model.SBHoraBala(planet)) + Number(model.SBAyanaBala(planet)) +
                         Number(model.SBYuddhaBala(2, planet));
    // The total is rounded by another function than the war share; using one for both could change
    // the last digit of a tie.
    EXPECT_EQ(model.SBKaalaBala(planet), Numeric::NumberToFixed2(parts)) << planet;
  }
}

TEST(YuddhaBala, WhoIsAtWar) {
  const struct { double mercury, venus, mars; bool mercuryAtWar; } cases[] = {
      {10, 11.01, 200, false},   // 1.01 apart: no war
      {359.6, 0.2, 200, false},  // across 0 Aries: no war, as the plain difference is taken
      {10, 11, 200, true},       // exactly 1 apart
  };
  ChartFixture f;
  for (const auto& c : cases) {
    Birth b;
    b.gmt = QStringLiteral("5.5");
    // The other planets stand far away, so that Mercury and Venus are the one possible pair.
    clsShadBala model(CastBirth(f, b, {{1, 120}, {7, 140}, {2, c.mercury}, {3, c.venus}, {4, c.mars}, {5, 60}, {6, 80}}));
    // A share also reads 0.00 when both sides bring equal sums, so the third case relies on
    // Mercury and Venus having different ones.
    EXPECT_EQ(model.SBYuddhaBala(2, 2) != QStringLiteral("0.00"), c.mercuryAtWar) << c.mercury << " " << c.venus;
    EXPECT_EQ(model.SBYuddhaBala(2, 1), QStringLiteral("0.00"));
    EXPECT_EQ(model.SBYuddhaBala(2, 7), QStringLiteral("0.00"));
  }
  // Venus within a degree of Mercury and of Saturn fights Saturn, the higher number; on one
  // longitude both lose.
  Birth b;
  b.gmt = QStringLiteral("5.5");
  clsShadBala model(CastBirth(f, b, {{1, 120}, {7, 140}, {2, 49.5}, {3, 50}, {6, 50}, {4, 200}, {5, 300}}));
  const double venusGap = std::fabs(WarSum(model, 3) - WarSum(model, 6));
  // Neither has the smaller longitude, so no side gains: both shares are negative, each over its
  // own disc.
  EXPECT_EQ(model.SBYuddhaBala(2, 3), Numeric::NumberToFixed2AwayFromZero(-venusGap / 16.6));
  EXPECT_EQ(model.SBYuddhaBala(2, 6), Numeric::NumberToFixed2AwayFromZero(-venusGap / 158));
  // Planets run from 1 to 7, and the numbers just outside throw. A body without a disc is no
  // error: BimbaPariman returns an empty optional for it and DiscDiameter 0.
  EXPECT_THROW(model.SBYuddhaBala(2, 0), std::out_of_range);
  EXPECT_THROW(model.SBYuddhaBala(2, 8), std::out_of_range);
  EXPECT_FALSE(clsShadBala::BimbaPariman(1).has_value());
  EXPECT_EQ(clsShadBala::DiscDiameter(7), 0);
}

TEST(ShadBalaTotals, TheSixStrengthsAddUpAndTurnIntoRupas) {
  ChartFixture f;
  Birth b;
  b.gmt = QStringLiteral("5.5");
  b.hour = 9;
  clsShadBala model(CalculateBirth(f, b));
  for (int planet = 1; planet <= 7; ++planet) {
    // Three of the six strengths arrive as rounded texts and three as numbers. The total is the
    // rounding of this mixed sum; adding unrounded parts could differ in the last digit.
    const double sum = Number(model.SBDikBala(planet)) + Number(model.SBKaalaBala(planet)) +
                       model.SBChestaBala(planet) + model.SBNaisargikaBala(planet) +
                       Number(model.SBDrigBala(planet)) + model.SBSthanaBala(planet);
    EXPECT_EQ(model.TotalShadBala(planet), Numeric::NumberToFixed2(sum)) << planet;
    // Rupas are the sum over 60, taken before the sum is rounded, so they are not derived from the
    // text of the total.
    EXPECT_EQ(model.RupaShadbala(planet), Numeric::NumberToFixed2(sum / 60)) << planet;
    EXPECT_GT(sum, 0) << planet;
  }
  // The same texts from a second model, and a second time.
  clsShadBala again(f.Chart());
  for (int planet = 1; planet <= 7; ++planet) {
    // Asking again must not add to a stored sum, and a new model on the same chart must not depend
    // on what the first one was asked.
    EXPECT_EQ(again.TotalShadBala(planet), model.TotalShadBala(planet));
    EXPECT_EQ(again.TotalShadBala(planet), again.TotalShadBala(planet));
  }
}

TEST(ShadBalaTotals, YearBackDateSearch) {
  const OleDate date = OleDate::FromParts(2001, 3, 15);
  EXPECT_EQ(clsShadBala::DateDiffEx(date, 10), OleDate::FromParts(2001, 3, 5));
  EXPECT_EQ(clsShadBala::DateDiffEx(date, 364), OleDate::FromParts(2000, 3, 16));
  // The search back finds the day at 364 but not at 365; it then returns the zero date, which a
  // caller has to tell apart from a real result.
  EXPECT_EQ(clsShadBala::DateDiffEx(date, 365), OleDate(0));
  EXPECT_EQ(clsShadBala::VarshaSankramana(), 0);
}

}  // namespace
