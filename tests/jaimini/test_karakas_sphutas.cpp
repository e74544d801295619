// SPDX-License-Identifier: GPL-3.0-or-later
// The Beeja and Kshetra sphutas, the four karaka schemes and the frontal and lateral sign
// aspects with their names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;

// Checks sphuta longitudes, karaka rankings and sign aspects against fixed values on small made-up
// charts. A Sky supplies the chart and the native, and Cast places the Lagna and the planets and
// hands back the calculator that is then queried. Planets lists longitudes from the Sun on, so
// body b sits at index b - 1, while body 0 is the Lagna and goes to Cast separately. The
// calculator reads the chart and the sex at the time of these queries, so a second Cast or setSex
// changes its answers. At turns sign and degree into a longitude: sign 8 at 5 degrees is 215.
constexpr double At(int sign, double degree) { return (sign - 1) * 30.0 + degree; }

// Supplies the sign names, body names and separator for the aspect texts. Signs count from 1,
// hence the empty entry at index 0; bodies count from 0, the Lagna. The arrays are static so that
// the lambdas can use them without a capture after the function returns.
clsJaiminiSystem::AspectTexts English() {
  static const char* const kSigns[] = {"",      "Aries", "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
                                       "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
  static const char* const kBodies[] = {"Asc", "Sun", "Mer", "Ven", "Mar", "Jup", "Sat", "Moon", "Rah", "Ket"};
  return {[](int sign) { return QString::fromLatin1(kSigns[sign]); },
          [](int body) { return QString::fromLatin1(kBodies[body]); }, QStringLiteral("-")};
}

TEST(JaiminiSphutas, LongitudesAndConclusionsBySex) {
  // Sun 10, Jupiter 20, Venus 5; the Moon and Mars place the Kshetra sphutas elsewhere.
  const Planets planets{10, 100, 5, 70, 20, 200, 130, 300, 120};
  std::vector<double> male, female;
  // Sex 1 is a man, 2 a woman. Both get the same chart, so a difference can come only from the
  // sex.
  for (int sex : {1, 2}) {
    Sky sky;
    sky.Fixture().Chart().Person().setSex(sex);
    clsJaiminiSystem& j = sky.Cast(15, planets);
    std::vector<double>& longitudes = sex == 1 ? male : female;
    for (int sphuta : {1, 2}) {
      for (int variant : {1, 2, 3}) longitudes.push_back(j.SphutasLongi(variant, sphuta));
    }
    if (sex == 1) {
      // Variant 2 is the plain sum 10 + 20 + 5 = 35; variant 1 multiplies it by 27, and 945 less
      // two full turns leaves 225.
      EXPECT_DOUBLE_EQ(j.SphutasLongi(1, 1), 225);
      EXPECT_DOUBLE_EQ(j.SphutasLongi(2, 1), 35);
      EXPECT_DOUBLE_EQ(j.SphutasLongi(3, 1), 115);
      // 225 is mid-Scorpio with a Scorpio navamsha, even in both, and gives 4. 35 and 115 lie in
      // even signs with an odd navamsha, Aquarius, and give 3.
      EXPECT_EQ((std::vector<int>{j.SphutasConcl(1, 1), j.SphutasConcl(2, 1), j.SphutasConcl(3, 1)}),
                (std::vector<int>{4, 3, 3}));
      // The Kshetra sphuta has no conclusion for a man, as the Beeja has none for a woman; 0 means
      // not applicable.
      for (int variant : {1, 2, 3}) EXPECT_EQ(j.SphutasConcl(variant, 2), 0) << variant;
    } else {
      for (int variant : {1, 2, 3}) {
        EXPECT_EQ(j.SphutasConcl(variant, 1), 0) << variant;
        EXPECT_GE(j.SphutasConcl(variant, 2), 1) << variant;
        EXPECT_LE(j.SphutasConcl(variant, 2), 4) << variant;
      }
    }
  }
  // The sex decides which conclusion is given but leaves all six longitudes alone.
  EXPECT_EQ(male, female);
}

TEST(JaiminiSphutas, AFullCircleStaysThreeSixty) {
  Sky sky;
  sky.Fixture().Chart().Person().setSex(1);
  // Sun, Jupiter and Venus adding up to 360; the Moon, Jupiter and Mars to 40.
  clsJaiminiSystem& j = sky.Cast(15, {100, 0, 140, 15, 120, 0, 265, 0, 180});
  // An exact full circle is reported as 360, not folded to 0, so callers must accept the upper end
  // of the range.
  EXPECT_DOUBLE_EQ(j.SphutasLongi(2, 1), 360);
  EXPECT_EQ(j.SphutasConcl(2, 1), 1);
  EXPECT_DOUBLE_EQ(j.SphutasLongi(1, 2), 360) << "27 x 40 is three full turns";
  sky.Fixture().Chart().Person().setSex(2);
  // The calculator was cast while the sex was 1; the new sex takes effect without another Cast.
  EXPECT_EQ(j.SphutasConcl(1, 2), 4);
  EXPECT_EQ(clsJaiminiSystem::KMNavLord(0), 0);
  EXPECT_EQ(clsJaiminiSystem::KMNavLord(13), 0);
  EXPECT_EQ(clsJaiminiSystem::KMNavLord(8), kMars);
}

// Collects ranks 1 to count in order, from the eight-karaka scheme with Rahu or the seven-karaka
// scheme without him.
std::vector<int> Ranks(const clsJaiminiSystem& j, int count, bool withRahu) {
  std::vector<int> ranks;
  for (int r = 1; r <= count; ++r) ranks.push_back(withRahu ? j.AshtaCharaKaraka(r) : j.SaptaCharaKaraka(r));
  return ranks;
}

TEST(JaiminiKarakas, CharaRanksKeepTheExchangeSortsTies) {
  // Degrees in sign: Sun 5, Mercury 5, Venus 7, Mars 1, Jupiter 2, Saturn 3, Moon 4, Rahu 29.5.
  Planets p{At(1, 5), At(3, 5), At(5, 7), At(7, 1), At(9, 2), At(11, 3), At(2, 4), At(4, 29.5), At(10, 29.5)};
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(15, p);
  // Higher degrees rank first, and Rahu counts from the end of his sign: 30 - 29.5 = 0.5, hence
  // last. Sun and Mercury tie at 5, but exchanging Venus with the Sun in the first place drops the
  // Sun behind Mercury. A stable sort would put the Sun first and fail here.
  EXPECT_EQ(Ranks(j, 8, true), (std::vector<int>{kVenus, kMercury, kSun, kMoon, kSaturn, kJupiter, kMars, kRahu}));
  EXPECT_EQ(Ranks(j, 7, false), (std::vector<int>{kVenus, kMercury, kSun, kMoon, kSaturn, kJupiter, kMars}));

  // With Venus at 1 degree the Sun keeps the first place, so the tie with Mercury now stays in
  // body order. Venus ties with Mars instead and ends behind him after the exchanges.
  p.at(kVenus - 1) = At(5, 1);
  sky.Cast(15, p);
  EXPECT_EQ(Ranks(j, 8, true), (std::vector<int>{kSun, kMercury, kMoon, kSaturn, kJupiter, kMars, kVenus, kRahu}));

  p.at(kRahu - 1) = At(4, 0.5);
  p.at(kKetu - 1) = At(10, 0.5);
  sky.Cast(15, p);
  EXPECT_EQ(j.AshtaCharaKaraka(1), kRahu) << "Rahu at 0.5 counts 29.5";
  for (int r = 1; r <= 7; ++r) EXPECT_NE(j.SaptaCharaKaraka(r), kRahu) << r;

  // Rank 0 yields 0, while a rank past the scheme's end or below zero throws. The limit is eight
  // with Rahu and seven without.
  EXPECT_EQ(j.AshtaCharaKaraka(0), 0);
  EXPECT_EQ(j.SaptaCharaKaraka(0), 0);
  EXPECT_THROW(j.AshtaCharaKaraka(9), std::out_of_range);
  EXPECT_THROW(j.SaptaCharaKaraka(8), std::out_of_range);
  EXPECT_THROW(j.SaptaBhavaKaraka(-1), std::out_of_range);
  EXPECT_THROW(clsJaiminiSystem::SaptaSthiraKaraka(8), std::out_of_range);
}

TEST(JaiminiKarakas, NamesSthiraAndBhava) {
  EXPECT_EQ(clsJaiminiSystem::AshtaCharaKarakaName(5), QStringLiteral("Pitri Karaka"));
  // The name lookups return an empty string past the last rank, where the rank lookups throw.
  EXPECT_EQ(clsJaiminiSystem::AshtaCharaKarakaName(9), QString());
  EXPECT_EQ(clsJaiminiSystem::SaptaCharaKarakaName(8), QString());
  // Pitri Karaka is the name the seven-karaka scheme lacks.
  for (int r = 1; r <= 7; ++r) EXPECT_NE(clsJaiminiSystem::SaptaCharaKarakaName(r), QStringLiteral("Pitri Karaka"));
  std::vector<int> sthira;
  for (int r = 0; r <= 7; ++r) sthira.push_back(clsJaiminiSystem::SaptaSthiraKaraka(r));
  EXPECT_EQ(sthira, (std::vector<int>{0, kSun, kMercury, kMars, kMoon, kJupiter, kSaturn, kVenus}));

  Sky sky;
  clsJaiminiSystem& j = sky.Cast(15, {});
  std::vector<int> bhava;
  for (int r = 1; r <= 7; ++r) bhava.push_back(j.SaptaBhavaKaraka(r));
  // With Aries rising these are the lords of the signs Aries to Libra in turn, so Mercury and
  // Venus each appear twice.
  EXPECT_EQ(bhava, (std::vector<int>{kMars, kVenus, kMercury, kMoon, kSun, kMercury, kVenus}));
  EXPECT_EQ(j.SaptaBhavaKaraka(0), 0);
}

TEST(JaiminiSignAspectNames, FrontalAndLateral) {
  // The Sun and Moon in Scorpio; Mercury and Venus in Gemini, Saturn in Virgo; Rahu alone in
  // Capricorn, Mars's frontal sign from Leo; the Lagna in Libra.
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(7, 3), {At(8, 5), At(3, 10), At(3, 12), At(5, 4), At(2, 1), At(6, 2), At(8, 20),
                                            At(10, 3), At(4, 3)});
  EXPECT_EQ(j.PlanetFrontalSign(kMercury), 6);
  // For Gemini the lookups differ: by planet the frontal sign is Virgo, by sign number the text
  // begins with Sagittarius. One cannot stand in for the other.
  EXPECT_TRUE(j.FrontalAspectName(3, English()).startsWith(QStringLiteral("Sagittarius")));
  EXPECT_EQ(j.PlanetFrontalSign(kJupiter), 7);
  EXPECT_EQ(j.PlanetLateralSignA(kMercury), 9);
  EXPECT_EQ(j.PlanetLateralSignB(kMercury), 12);
  // Each occupant adds a space, the separator, a space, its name and a closing space, which
  // explains the double space between two bodies. The Lagna is listed too, and an empty sign gives
  // its bare name.
  EXPECT_EQ(j.FrontalAspectName(1, English()), QStringLiteral("Scorpio - Sun  - Moon "));
  EXPECT_EQ(j.FrontalAspectName(2, English()), QStringLiteral("Libra - Asc "));
  EXPECT_EQ(j.FrontalAspectName(4, English()), QStringLiteral("Aquarius"));
  EXPECT_EQ(j.LateralAspectName(1, English()), QStringLiteral("Leo-Aquarius"));
  EXPECT_EQ(j.FrontalAspectName(0, English()), QString());
  EXPECT_EQ(j.LateralAspectName(13, English()), QString());
  // Mars in Leo faces Capricorn, where only Rahu stands; Jupiter in Taurus faces Libra,
  // where only the Lagna stands; Venus in Gemini faces Virgo and Saturn.
  EXPECT_EQ(j.FrontalAspectSign(kMars), 0);
  // The sign comes back only when a planet that counts stands there. Rahu or the Lagna alone gives
  // 0, although the aspect text does list the Lagna.
  EXPECT_EQ(j.FrontalAspectSign(kJupiter), 0);
  EXPECT_EQ(j.FrontalAspectSign(kVenus), 6);
}

}  // namespace
