// SPDX-License-Identifier: GPL-3.0-or-later
// The quadrant division, bhava begins across 0 Aries, the ascendant formula's edge and the
// local mean time correction.
#include <gtest/gtest.h>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"
#include "support/ChartFixture.h"
#include "support/FixedEphemeris.h"

namespace {

TEST(Houses, QuadrantDivision) {
  ChartFixture f;
  ChartPositions p = ChartFixture::Positions(10, {});
  p.midheaven = 280;  // Midheaven ahead of the ascendant in longitude: c = 150 - 120 = 30
  clsPlanets& chart = f.Cast(p);
  const double cusps[] = {10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340, 10};
  for (int i = 0; i <= 12; ++i) EXPECT_NEAR(chart.BhavMid(i), cusps[i], 1e-9) << i;

  p = ChartFixture::Positions(100, {});
  p.midheaven = 10;  // c = 30 again, the houses of the second quadrant 30 wide
  f.Cast(p);
  for (int i = 0; i <= 3; ++i) EXPECT_NEAR(chart.BhavMid(i), 100 + 30 * i, 1e-9) << i;

  p.midheaven = 20;  // an uneven division: c = 100/3, the other quadrants 60 - c
  f.Cast(p);
  EXPECT_NEAR(chart.BhavMid(1), 100 + 100.0 / 3, 1e-9);
  EXPECT_NEAR(chart.BhavMid(4), 200 + 80.0 / 3, 1e-9);
  EXPECT_NEAR(chart.BhavMid(9), 20, 1e-9);
  EXPECT_EQ(chart.BhavMid(12), chart.BhavMid(0));
}

TEST(Houses, BhavaBeginsAcrossAries) {
  ChartFixture f;
  ChartPositions p = ChartFixture::Positions(10, {});
  p.cusps = std::array<double, 12>{0, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 350};
  clsPlanets& chart = f.Cast(p);
  // Cusps 350 and 10 meet at 0 Aries, which is stored as 0, not 360.
  EXPECT_EQ(chart.BhavBegin(0), 0);
  EXPECT_EQ(chart.BhavBegin(12), 0);
  EXPECT_EQ(chart.BhavBegin(1), 25);
  EXPECT_EQ(chart.BhavBegin(11), 330);

  // Equal houses by default: each begins 15 degrees before its cusp.
  f.Cast(100, {});
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(chart.BhavBegin(i), Functions::WrapLongitude(85 + 30 * i), 1e-9) << i;
    EXPECT_NEAR(chart.KPHouse(i + 1), chart.BhavMid(i), 1e-12);
  }
  EXPECT_EQ(chart.KPHouse(0), 100);
}

TEST(Houses, AscendantFormula) {
  // Latitude 0 at sidereal time 0 divides by zero; the limit of the arctangent is 90.
  EXPECT_NEAR(clsPlanets::CalcAscendant(0, 0, 23.44, 0), 90, 1e-9);
  // At the equator the ascendant at 6 h of sidereal time is 180 (the east point).
  EXPECT_NEAR(clsPlanets::CalcAscendant(6, 0, 23.44, 0), 180, 1e-9);
  // The ayanamsha is taken off and the result wrapped into the circle.
  EXPECT_NEAR(clsPlanets::CalcAscendant(0, 0, 23.44, 100), 350, 1e-9);
  EXPECT_NEAR(clsPlanets::CalcAscendant(6, 0, 23.44, 180), 0, 1e-9);
}

TEST(Houses, KrishnamurtiAscendantStaysInTheCircle) {
  // A tropical chart whose ascendant lies below the Krishnamurti ayanamsa.
  MemorySettingsStore settings;
  RecordingMessageSink messages;
  FixedEphemeris ephemeris;
  ephemeris.ayanamsha = 359.0;
  settings.Save(QStringLiteral("Init"), QStringLiteral("AyanType"), QStringLiteral("12"));
  clsPlanets chart(settings, messages, &ephemeris);
  clsPerson& r = chart.Person();
  r.setDay(1);
  r.setMonth(1);
  r.setYear(2000);
  r.setHour(12);
  r.setGMTDIFF(QStringLiteral("0"));
  r.setTextNS(QStringLiteral("N"));
  r.setTextEW(QStringLiteral("E"));
  chart.Calculate();
  EXPECT_NEAR(chart.KPHouse(0), Functions::WrapLongitude(chart.BhavMid(0) - 359.0), 1e-9);
  EXPECT_GE(chart.KPHouse(0), 0);
  EXPECT_LT(chart.KPHouse(0), 360);
}

TEST(Houses, LocalMeanTimeCorrection) {
  ChartFixture f;
  clsPerson& r = f.Chart().Person();
  const struct {
    int deg, min;
    const char* ew;
    const char* gmt;
    double minutes;
  } cases[] = {
      {77, 13, "E", "5.5", 21.1333333333},  // 21 min 8 s: local time runs behind zone time
      {88, 22, "E", "5.5", -23.4666666667},
      {82, 30, "E", "5.5", 0},
      {74, 0, "W", "-5", -4},
      {0, 0, "E", "1", 60},
  };
  for (const auto& c : cases) {
    r.setLongDeg(c.deg);
    r.setLongMT(c.min);
    r.setTextEW(QString::fromLatin1(c.ew));
    r.setGMTDIFF(QString::fromLatin1(c.gmt));
    EXPECT_NEAR(f.Chart().LTCorrection(), c.minutes, 1e-9) << c.deg << c.ew;
  }
  r.setGMTDIFF(QStringLiteral("IST"));
  EXPECT_THROW(f.Chart().LTCorrection(), ConversionError);
}

TEST(Houses, NamesOfTheSigns) {
  ChartFixture f;
  f.AddText(QStringLiteral("4"), QStringLiteral("Rashi"), QStringLiteral("Cancer"));
  f.AddText(QStringLiteral("3"), QStringLiteral("Rashi"), QStringLiteral("Gemini"));
  clsPlanets& chart = f.Cast(100, {});
  EXPECT_EQ(chart.BhavMidName(0), QStringLiteral("Cancer"));
  EXPECT_EQ(chart.BhavBeginName(0), QStringLiteral("Gemini"));
  EXPECT_THROW(chart.BhavMidName(13), std::out_of_range);
}

}  // namespace
