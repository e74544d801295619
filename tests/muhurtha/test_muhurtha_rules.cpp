// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar, panchanga, time-window and placement rules conditions are judged by.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "muhurtha/MuhurthaCondition.h"
#include "muhurtha/MuhurthaRules.h"
#include "muhurtha/clsMuhurtha.h"
#include "support/ChartFixture.h"

namespace {

using namespace MuhurthaRules;

// Checks the rule functions against tables of inputs and expected verdicts, many of them chosen
// just inside and just outside a limit. The rules take plain numbers: signs 1 to 12, tithis 1 to
// 30, nakshatras 1 to 27, weekdays with Sunday as 1, and times as minutes since midnight, which At
// works out. Rules that read a whole chart get one cast by ChartFixture. The last test covers the
// reading of condition text into a code, a number and the set of bodies concerned.
int At(int hours, int minutes) { return hours * 60 + minutes; }

TEST(MuhurthaCalendar, HariShayanKharMaasAndPaatDosha) {
  // The span opens at tithi 11 of month 3 and closes after tithi 11 of month 7, so tithi 10 before
  // it and tithi 12 after it must fail.
  const std::tuple<int, int, bool> shayan[] = {{10, 3, false}, {11, 3, true},  {30, 6, true}, {11, 7, true},
                                               {12, 7, false}, {15, 8, false}, {20, 2, false}};
  for (const auto& [tithi, maas, holds] : shayan) EXPECT_EQ(GetHariShayan(tithi, maas), holds) << tithi << "/" << maas;
  for (const auto& [sign, holds] : {std::pair{9, true}, {12, true}, {8, false}, {10, false}, {1, false}}) {
    EXPECT_EQ(GetKharMaas(sign), holds) << sign;
  }
  for (const auto& [moon, sun, holds] : {std::tuple{21, 7, true}, {26, 7, false}, {27, 23, true}, {1, 1, false}}) {
    EXPECT_EQ(PaatDoshaTable(moon, sun), holds) << moon << "/" << sun;
  }
}

TEST(MuhurthaPanchanga, TithiClassesAndCombinations) {
  // Classes repeat every five tithis: 26 gives 1, 29 gives 4 and 30 gives 5, not 0. Numbers
  // outside 1 to 30 give class 0.
  for (const auto& [tithi, c] : {std::pair{30, 5}, {26, 1}, {0, 0}, {31, 0}, {4, 4}, {29, 4}}) EXPECT_EQ(TithiClass(tithi), c) << tithi;
  EXPECT_TRUE(TithiDayYoga(0, 16, 6, 1));
  for (int tithi = 1; tithi <= 30; ++tithi) {
    EXPECT_FALSE(TithiDayYoga(0, tithi, 1, 1)) << tithi;
    EXPECT_FALSE(TithiDayYoga(0, tithi, 2, 1)) << tithi;
  }
  EXPECT_FALSE(TithiDayYoga(22, 2, 1, 10));
  EXPECT_TRUE(TithiDayYoga(23, 2, 1, 10));
  EXPECT_TRUE(TithiDayYoga(16, 7, 2, 11));
  // With these arguments the tithi makes no difference; the next check changes only the last
  // argument, from 12 to 2, and the yoga is gone.
  for (const int tithi : {1, 9, 30}) EXPECT_TRUE(TithiDayYoga(15, tithi, 7, 12)) << tithi;
  EXPECT_FALSE(TithiDayYoga(15, 9, 7, 2));
}

TEST(MuhurthaPanchanga, BhadraAndRahuKaal) {
  const auto morning = [](int hour) { return hour <= 12; };
  EXPECT_TRUE(BhadraCheck(7, 8, morning(12)));  // 12:59 is still hour 12
  EXPECT_FALSE(BhadraCheck(7, 8, morning(13)));
  EXPECT_TRUE(BhadraCheck(7, 22, morning(13)));
  EXPECT_FALSE(BhadraCheck(7, 22, morning(12)));
  EXPECT_FALSE(BhadraCheck(6, 8, true));
  // The window includes its start but not its end: on Monday 7:30 (450) holds and 9:00 (540) no
  // longer does.
  for (const auto& [time, holds] : {std::pair{At(7, 30), true}, {At(8, 59), true}, {At(7, 29), false}, {At(9, 0), false}}) {
    EXPECT_EQ(RahuKaalCheck(2, time), holds) << time;
  }
  EXPECT_FALSE(RahuKaalCheck(0, At(8, 0)));
}

TEST(MuhurthaPanchanga, PoisonWindowsAfterSunrise) {
  // Monday, sunrise 06:15: 07:03 to 08:39; Saturday, sunrise 06:00: 16:00 to 17:36.
  const std::tuple<int, int, int, bool> byWeekday[] = {
      {At(6, 15), 2, At(7, 3), true},   {At(6, 15), 2, At(8, 39), true},  {At(6, 15), 2, At(7, 2), false},
      {At(6, 15), 2, At(8, 40), false}, {At(6, 0), 7, At(16, 0), true},   {At(6, 0), 7, At(17, 36), true},
      {At(6, 0), 7, At(15, 59), false}, {At(6, 0), 7, At(17, 37), false}};
  // Both ends belong to this window, unlike Rahu's. On Monday it starts 48 minutes after sunrise,
  // on Saturday 600, and its last minute comes 96 minutes after its first.
  for (const auto& [sunrise, weekday, time, holds] : byWeekday) {
    EXPECT_EQ(VishaGhatiByWeekday(sunrise, weekday, time), holds) << weekday << " " << time;
  }
  // Elongation 270 folds to 90: 36 minutes after sunrise; 200 folds to 20: 8 minutes after.
  const std::tuple<double, int, bool> byTithi[] = {{270, At(6, 36), true}, {270, At(8, 12), true}, {270, At(6, 35), false},
                                                   {270, At(8, 13), false}, {200, At(6, 8), true},  {200, At(7, 44), true},
                                                   {200, At(6, 7), false},  {200, At(7, 45), false}};
  for (const auto& [elongation, time, holds] : byTithi) {
    // The Sun stands at 10, so the Moon's longitude is 10 plus the elongation. The delay is 0.4
    // minutes a degree of the folded angle: 90 gives 36 and 20 gives 8.
    EXPECT_EQ(VishaGhatiByTithi(10 + elongation, 10, 1, At(6, 0), time), holds) << elongation << " " << time;
  }
}

TEST(MuhurthaPanchanga, BurntTithisAndTheSleepingEarth) {
  // The burnt tithi falls in both halves of the month, 2 and 2 + 15 = 17; the loop also proves
  // that the other 28 stay free.
  for (int tithi = 1; tithi <= 30; ++tithi) EXPECT_EQ(TithiDagdhaCheck(12, tithi), tithi == 2 || tithi == 17) << tithi;
  // 126.0 and 127.5 share both sign and nakshatra yet differ, so neither of those alone can decide
  // the verdict.
  for (const auto& [longitude, holds] : {std::pair{127.5, true}, {126.0, false}, {150.0, false}, {155.0, true}}) {
    EXPECT_EQ(EarthSleepingCheck(longitude), holds) << longitude;
  }
}

TEST(MuhurthaPlacements, MoonTaraKrantiAndUpagraha) {
  // The count runs from the moment's sign to the natal one, round 12, and 6 or 8 afflicts: 3 and 9
  // are six apart either way, while natal 3 with moment 7 gives 3 - 7 + 12 = 8.
  for (const auto& [natal, moment, afflicted] : {std::tuple{3, 9, true}, {3, 7, true}, {9, 3, true}, {3, 3, false}, {3, 4, false}}) {
    EXPECT_EQ(MoonRelationDosha(natal, moment), afflicted) << natal << "/" << moment;
  }
  // Taras repeat every nine nakshatras, so the 10th from the natal one is as bad as the 1st. From
  // 27 to 1 the count wraps and gives the 2nd, which is good.
  for (const auto& [natal, moment, good] : {std::tuple{1, 1, false}, {1, 2, true}, {1, 10, false}, {1, 9, true}, {27, 1, true}}) {
    EXPECT_EQ(TaraIsGood(natal, moment), good) << natal << "/" << moment;
  }
  for (const auto& [sun, moon, holds] : {std::tuple{1, 5, true}, {1, 1, true}, {1, 7, false}, {10, 2, true}}) {
    EXPECT_EQ(KrantiSamyaCheck(sun, moon), holds) << sun << "/" << moon;
  }
  // The count includes the Sun's own nakshatra and wraps at 27: from 20, nakshatra 6 is the 14th
  // and holds, 4 is the 12th and does not.
  for (const auto& [sun, moon, holds] : {std::tuple{1, 5, true}, {1, 6, false}, {20, 6, true}, {20, 4, false}}) {
    EXPECT_EQ(UpagrahaDoshaCheck(sun, moon), holds) << sun << "/" << moon;
  }
  // These results fit body + kick - 1, wrapped at 27: 1 + 12 - 1 = 12, 10 - 7 - 1 = 2, and 5 - 7 -
  // 1 = -3, which becomes 24.
  EXPECT_TRUE(LattaKick(12, 1, 12));   // the Sun in 1 kicks 12
  EXPECT_TRUE(LattaKick(2, 10, -7));   // Mercury in 10 kicks 2
  EXPECT_TRUE(LattaKick(24, 5, -7));   // Mercury in 5 kicks 24, round the circle
}

TEST(MuhurthaPlacements, RulesThatReadTheMomentsChart) {
  ChartFixture f;
  // Every body in Taurus, the 2nd house from an Aries Lagna, where nothing spoils it.
  const auto cast = [&f](double lagna, std::initializer_list<std::pair<int, double>> moved) -> clsPlanets& {
    // Positions are built afresh for each cast, so a body moved in one check is back at 45 in the
    // next.
    ChartPositions p = ChartFixture::Positions(lagna, {{1, 45}, {2, 45}, {3, 45}, {4, 45}, {5, 45}, {6, 45}, {7, 45}, {8, 45}, {9, 45}});
    for (const auto& [body, longitude] : moved) p.bodies.at(static_cast<size_t>(body)) = longitude;
    return f.Cast(p);
  };
  // The verdict is clear with nothing moved, so a dosha in the checks below comes from the one
  // body moved there.
  EXPECT_FALSE(LagnaShuddhiDosha(cast(15, {})));
  EXPECT_TRUE(LagnaShuddhiDosha(cast(15, {{5, 195}})));   // Jupiter in the 7th
  EXPECT_TRUE(LagnaShuddhiDosha(cast(15, {{8, 195}})));   // Rahu in the 7th
  EXPECT_FALSE(LagnaShuddhiDosha(cast(15, {{5, 15}})));   // Jupiter in the Lagna
  EXPECT_TRUE(LagnaShuddhiDosha(cast(15, {{4, 195}})));   // the Lagna's lord, Mars, in Libra

  // The Lagna in Leo tests Aries, in Aries it tests Sagittarius.
  EXPECT_FALSE(JamitraDoshaCheck(cast(130, {})));
  // 10 degrees is Aries, the 9th sign from Leo. The same Sun leaves an Aries Lagna alone, whose
  // 9th, Sagittarius, is reached by body 6 at 250.
  EXPECT_TRUE(JamitraDoshaCheck(cast(130, {{1, 10}})));
  EXPECT_FALSE(JamitraDoshaCheck(cast(15, {{1, 10}})));
  EXPECT_TRUE(JamitraDoshaCheck(cast(15, {{6, 250}})));

  // The Moon kicks only from the first half of the circle: from Hasta (170) it reaches 17,
  // from Dhanishta (300) nothing, though the count would give 27.
  EXPECT_TRUE(LattaDosha(cast(15, {{7, 170}}), 17));
  EXPECT_FALSE(LattaDosha(cast(15, {{7, 300}}), 27));
  // The Sun in Ashwini kicks Uttara Phalguni first of all.
  EXPECT_TRUE(LattaDosha(cast(15, {{1, 5}}), 12));

  EXPECT_TRUE(YutiDoshaCheck(cast(15, {})));  // the Moon with every listed body in Rohini
  // At 100 the Moon stands in the 8th nakshatra while the others remain in the 4th.
  EXPECT_FALSE(YutiDoshaCheck(cast(15, {{7, 100}})));
}

TEST(MuhurthaClock, HoursDotMinutes) {
  // The decimals are minutes, not a fraction of an hour: 6.5 is 6:50, or 410. A double holds 6.05
  // as slightly less, so cutting off instead of rounding would give 364.
  for (const auto& [time, minutes] : {std::pair{6.0, 360}, {6.05, 365}, {6.5, 410}, {13.3, 810}, {23.59, 1439}, {0.0, 0}}) {
    EXPECT_EQ(ClockMinutes(time), minutes) << time;
  }
  for (double time : {0.0, 6.05, 6.5, 13.3, 23.59}) EXPECT_TRUE(IsClockTime(time)) << time;
  // 23.75 and 6.6 fail on their minutes, 75 and 60. NaN makes every ordered comparison false, so a
  // test that only looks for values out of range would let it through.
  for (double time : {24.0, 25.0, 23.75, 6.6, -0.3, -1.0, std::nan("")}) EXPECT_FALSE(IsClockTime(time)) << time;
}

}  // namespace

namespace {

TEST(MuhurthaCondition, ReadsCodeAndValueOnce) {
  const QStringList& codes = clsMuhurtha::ElementCodes();
  for (qsizetype i = 0; i < codes.size(); ++i) {
    const MuhurthaCondition read = MuhurthaCondition::Read(codes[i].toLower());
    ASSERT_TRUE(read.code.has_value()) << codes[i].toStdString();
    // The enum value doubles as the index into ElementCodes(), so a new code must take the same
    // place in both.
    EXPECT_EQ(static_cast<qsizetype>(*read.code), i) << codes[i].toStdString();
    EXPECT_EQ(read.text, codes[i]);
  }
  // A number is read only from exact decimal text: a leading zero, a space or a second colon
  // leaves it empty but keeps the code. An unknown code still yields its text and number.
  const struct {
    const char* text;
    const char* code;
    std::optional<int> number;
    bool known;
  } cases[] = {
      {"T:5", "T", 5, true},   {"n:27", "N", 27, true},        {"T:05", "T", std::nullopt, true},
      {"T: 5", "T", std::nullopt, true}, {"T:5:3", "T", std::nullopt, true}, {"T:", "T", std::nullopt, true},
      {"RAHUKAAL", "RAHUKAAL", std::nullopt, true}, {"XYZ:4", "XYZ", 4, false},
  };
  for (const auto& c : cases) {
    const MuhurthaCondition read = MuhurthaCondition::Read(QLatin1String(c.text));
    EXPECT_EQ(read.text, QLatin1String(c.code)) << c.text;
    EXPECT_EQ(read.number, c.number) << c.text;
    EXPECT_EQ(read.code.has_value(), c.known) << c.text;
  }
  const std::vector<MuhurthaCondition> all = MuhurthaCondition::ReadAll(QStringLiteral("T:2,,LAGNASHUDDHI,"));
  // The blank pieces between and after the commas are dropped. The assert also guards the indexing
  // below.
  ASSERT_EQ(all.size(), 2u);
  // The rising sign's purity looks at every body from the Sun to Ketu, the outer planets never.
  EXPECT_EQ(all[1].Bodies().to_string(), "0001111111110");
  // The string shows the highest body first, so the rightmost digit is body 0. The ones here are
  // bodies 1 and 7, Sun and Moon, whose distance makes the tithi.
  EXPECT_EQ(all[0].Bodies().to_string(), "0000010000010");
}

}  // namespace
