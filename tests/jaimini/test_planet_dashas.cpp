// SPDX-License-Identifier: GPL-3.0-or-later
// The planet order and the planet dashas built on it, the Arudha-navamsha, Varnada and
// Drekkana dashas, the getters that build on request, and the text dumps.
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>
#include <vector>

#include "engine/Functions.h"
#include "jaimini/JaiminiTestPeer.h"

namespace {

using namespace jaimini_test;
using Peer = JaiminiTestPeer;

constexpr double At(int sign, double degree) { return (sign - 1) * 30.0 + degree; }

template <class Table>
std::vector<int> Column(const Table& table, int column, int rows) {
  std::vector<int> values;
  for (int i = 1; i <= rows; ++i) values.push_back(table.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(column)));
  return values;
}

std::vector<int> Signs(const std::array<int, 13>& signs) { return std::vector<int>(signs.begin() + 1, signs.end()); }

// One planet in each of the signs Aries .. Sagittarius, in body order.
const Planets kOnePerSign{At(1, 10), At(2, 11), At(3, 12), At(4, 13), At(5, 14), At(6, 15), At(7, 16), At(8, 17),
                          At(9, 18)};

TEST(JaiminiPlanetOrder, SignBySignStrongestFirst) {
  Sky sky;
  Planets p = kOnePerSign;
  p.at(kRahu - 1) = At(1, 25);     // counts 5: after the Sun at 12
  p.at(kSun - 1) = At(1, 12);
  p.at(kMercury - 1) = At(1, 12);  // the same as the Sun: never exchanged
  clsJaiminiSystem& j = sky.Cast(At(1, 1), p);
  EXPECT_EQ(Column(Peer::SignOccupants(j, 1), 2, 4), (std::vector<int>{kSun, kMercury, kRahu, 0}));

  // From Aries the signs are visited 1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12.
  sky.Cast(At(1, 1), kOnePerSign);
  const auto& order = Peer::PlanetSequence(j, 1);
  EXPECT_EQ(Column(order, 1, 9), (std::vector<int>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
  EXPECT_EQ(Column(order, 2, 9), (std::vector<int>{kSun, kMars, kMoon, kMercury, kJupiter, kRahu, kVenus, kSaturn, kKetu}));
  EXPECT_EQ(Column(Peer::PlanetSequence(j, 3), 1, 9), (std::vector<int>{3, 6, 9, 4, 7, 1, 5, 8, 2}));

  std::vector<int> lords;
  for (int s = 0; s <= 13; ++s) lords.push_back(clsJaiminiSystem::NavSignLord(s));
  EXPECT_EQ(lords, (std::vector<int>{0, 4, 3, 2, 7, 1, 2, 3, 4, 5, 6, 6, 5, 0}));
}

TEST(JaiminiKarakaDasha, BothKindsShareOneTable) {
  // Lagna in Aries. Mars owns Aries; the Sun stands in the 3rd, Jupiter in the 10th (not
  // its own), Ketu in Taurus.
  const Planets p{At(3, 20), At(6, 3), At(7, 8), At(1, 25), At(10, 6), At(12, 2), At(5, 5), At(8, 14), At(2, 14)};
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(1, 1), p);
  const auto kind2 = Peer::Karaka(j, 2);
  for (int i = 1; i <= 9; ++i) {
    const auto& row = kind2.at(static_cast<std::size_t>(i));
    switch (row[2]) {
      case kKetu: EXPECT_EQ(row[3], 2); break;
      case kMars: EXPECT_EQ(row[3], 12); break;
      case kSun: EXPECT_EQ(row[3], 9); break;
      case kJupiter: EXPECT_EQ(row[3], 10); break;
      default:
        EXPECT_GE(row[3], 7) << row[2];
        EXPECT_LE(row[3], 12) << row[2];
    }
  }
  // Kind 1 rewrites columns 1 and 2 of rows 1..8: the Atmakaraka Mars in the Lagna has 12,
  // the Amatya Karaka, the Sun, two signs on, has 2.
  const auto kind1 = Peer::Karaka(j, 1);
  EXPECT_EQ(kind1[1][1], 1);
  EXPECT_EQ(kind1[1][2], 12);
  EXPECT_EQ(kind1[2][2], 2);
  EXPECT_EQ(kind1[9], kind2[9]);
  EXPECT_EQ(Column(kind1, 3, 9), Column(kind2, 3, 9));
  const auto upa = Peer::UpaKaraka(j, 1);
  EXPECT_EQ(Column(upa, 1, 8), Column(kind1, 1, 8));
  EXPECT_EQ(Column(upa, 2, 8), Column(kind1, 2, 8));

  // With the Amatya Karaka moved to Taurus, the sign after the Lagna: 1 year.
  Planets q = p;
  q.at(kSun - 1) = At(2, 20);
  sky.Cast(At(1, 1), q);
  EXPECT_EQ(Peer::Karaka(j, 1)[2][2], 1);
}

TEST(JaiminiArudhaNavamsha, OrdersYearsAndTheNativesSex) {
  EXPECT_EQ(Signs(Peer::ArudhaNavamshaSigns(2)), (std::vector<int>{2, 9, 4, 11, 6, 1, 8, 3, 10, 5, 12, 7}));
  EXPECT_EQ(Signs(Peer::ArudhaNavamshaSigns(3)), (std::vector<int>{3, 7, 11, 4, 8, 12, 5, 9, 1, 6, 10, 2}));
  EXPECT_EQ(Signs(Peer::ArudhaNavamshaSigns(12)), (std::vector<int>{12, 8, 4, 11, 7, 3, 10, 6, 2, 9, 5, 1}));
  EXPECT_EQ(Peer::ArudhaNavamshaYears(5, 5), 12);
  EXPECT_EQ(Peer::ArudhaNavamshaYears(5, 11), 10);
  EXPECT_EQ(Peer::ArudhaNavamshaYears(1, 12), 12);
  EXPECT_EQ(Peer::ArudhaNavamshaYears(2, 3), 12);
  EXPECT_EQ(Peer::ArudhaNavamshaYears(1, 3), 3);
  EXPECT_EQ(Peer::ArudhaNavamshaYears(2, 12), 3);

  // The Arudha lagna's lord, by the ordinary navamsha for a man, by Krishna Mishra's else.
  Sky sky;
  const Planets p{At(5, 4), At(6, 8), At(7, 11), At(4, 16), At(9, 23), At(10, 27), At(2, 6), At(3, 2), At(9, 2)};
  clsJaiminiSystem& j = sky.Cast(At(1, 11), p);
  const int lord = clsJaiminiSystem::NavSignLord(j.ArudhaLagna(1));
  for (int sex : {1, 2}) {
    sky.Fixture().Chart().Person().setSex(sex);
    const QStringList lines = j.test19(1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_TRUE(lines.back().isEmpty());
    const int start = sex == 1 ? sky.Fixture().Chart().NavamshSign(lord) : j.kmNavSign(lord);
    EXPECT_EQ(lines.front().section(u'\t', 0, 0).toInt(), start) << sex;
  }
}

TEST(JaiminiCharaParyaya, SignsYearsAndStarts) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(1, 1), kOnePerSign);
  const auto signs = [&j](int s) {
    j.SetSequenceChParyaya(s);
    const auto& all = Peer::ChParyayaSigns(j);
    return std::vector<int>(all.begin() + 1, all.end());
  };
  EXPECT_EQ(signs(3), (std::vector<int>{3, 7, 11, 4, 8, 12, 5, 9, 1}));
  EXPECT_EQ(signs(12), (std::vector<int>{12, 8, 4, 11, 7, 3, 10, 6, 2}));
  EXPECT_EQ(signs(9), (std::vector<int>{9, 1, 5, 10, 2, 6, 11, 3, 7}));
  EXPECT_EQ(signs(8), (std::vector<int>{8, 3, 10, 5, 12, 7, 2, 9, 4}));
  EXPECT_EQ(signs(0), (std::vector<int>{8, 3, 10, 5, 12, 7, 2, 9, 4}));
  EXPECT_EQ(signs(13), (std::vector<int>{8, 3, 10, 5, 12, 7, 2, 9, 4}));
  EXPECT_EQ(Peer::PairedYears(5, 3), 2);
  EXPECT_EQ(Peer::PairedYears(2, 3), 1);
  EXPECT_EQ(Peer::PairedYears(7, 7), 12);

  // Five planets in the Lagna's Aries: it beats both trines, and the dasha starts there.
  const Planets crowded{At(1, 3), At(1, 5), At(1, 7), At(1, 9), At(1, 11), At(5, 4), At(9, 3), At(4, 2), At(10, 2)};
  sky.Cast(At(1, 1), crowded);
  EXPECT_EQ(Peer::ChParyayaDasha(j)[1][1], 1);
}

TEST(JaiminiOppositeSigns, HousesBySexAndOrders) {
  // Lagna in Aries with three planets; Cancer with two; Libra with one.
  const Planets p{At(1, 3), At(1, 5), At(1, 7), At(4, 9), At(4, 11), At(7, 4), At(11, 3), At(12, 2), At(6, 2)};
  Sky sky;
  sky.Fixture().Chart().Person().setSex(1);
  clsJaiminiSystem& j = sky.Cast(At(1, 1), p);
  EXPECT_EQ(Column(Peer::Opposite(j), 1, 9), (std::vector<int>{1, 7, 2, 8, 3, 9, 4, 10, 5}));
  sky.Fixture().Chart().Person().setSex(2);
  EXPECT_EQ(Peer::Opposite(j)[1][1], 4) << "a woman's chart sets Cancer against Libra";

  // Lagna in Taurus with three planets: an even start runs backward.
  const Planets q{At(2, 3), At(2, 5), At(2, 7), At(4, 9), At(5, 11), At(8, 4), At(11, 3), At(12, 2), At(6, 2)};
  sky.Fixture().Chart().Person().setSex(1);
  sky.Cast(At(2, 1), q);
  const auto table = Peer::Opposite(j);
  EXPECT_EQ(Column(table, 1, 9), (std::vector<int>{2, 8, 1, 7, 12, 6, 11, 5, 10}));
  for (int i = 1; i <= 9; ++i) {
    const auto& row = table.at(static_cast<std::size_t>(i));
    EXPECT_EQ(row[3], Peer::PairedYears(row[1], sky.Fixture().Chart().Sign(row[2]))) << i;
  }
}

TEST(JaiminiVarnadaDasha, FromTheLagnaAndFromTheStronger) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(1, 5), kOnePerSign);
  const auto aries = Peer::Varnada(j, 1);
  EXPECT_EQ(Column(aries, 1, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  for (int i = 1; i <= 12; ++i) {
    const int v = j.VarnadaXthSign(i - 1);
    EXPECT_EQ(aries[static_cast<std::size_t>(i)][2], Functions::WrapSign(v)) << i;
    EXPECT_EQ(j.HouseVarnada(i - 1), v);
  }
  EXPECT_THROW(j.HouseVarnada(12), std::out_of_range);
  EXPECT_TRUE(j.test25().startsWith(QStringLiteral("Varnada Sign 1\t\t") + QString::number(j.VarnadaLagnaSign(2)) +
                                    QStringLiteral("\r\n")));

  clsJaiminiSystem& taurus = sky.Cast(At(2, 5), kOnePerSign);
  (void)taurus;
  sky.Renew();
  const auto even = Peer::Varnada(sky.Jaimini(), 1);
  EXPECT_EQ(Column(even, 1, 12), (std::vector<int>{1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
  for (int i = 1; i <= 12; ++i) {
    const int v = sky.Jaimini().VarnadaXthSign(i - 1);
    EXPECT_EQ(even[static_cast<std::size_t>(i)][2], v == 2 ? 12 : Functions::WrapSign(2 - v)) << i;
  }

  // Taurus Lagna at 10 deg (Hora lagna Gemini) with three planets: the Lagna is the
  // stronger, so h starts at Aries and the first period's years reach Mars's sign.
  const Planets crowded{At(2, 3), At(2, 5), At(2, 7), At(7, 9), At(5, 11), At(8, 4), At(11, 3), At(12, 2), At(6, 2)};
  sky.Cast(At(2, 10), crowded);
  const auto stronger = Peer::Varnada(sky.Renew(), 2);
  EXPECT_EQ(stronger[1][1], 2);
  EXPECT_EQ(stronger[1][2], 7);

  // Aries Lagna and Hora lagna put the Varnada lagna in Taurus; Rahu there, and the odd
  // start runs the periods backward while h runs forward from Aries.
  const Planets node{At(1, 3), At(1, 5), At(6, 7), At(7, 9), At(5, 11), At(8, 4), At(11, 3), At(2, 2), At(8, 2)};
  sky.Cast(At(1, 5), node);
  clsJaiminiSystem& n = sky.Renew();
  ASSERT_EQ(n.VarnadaLagnaSign(2), 2);
  const auto backward = Peer::Varnada(n, 2);
  EXPECT_EQ(Column(backward, 1, 3), (std::vector<int>{1, 12, 11}));
  EXPECT_EQ(backward[1][2], 7) << "h = Aries, Mars in Libra";
  EXPECT_EQ(backward[2][2], Functions::WrapSign(2 - 6 + 1)) << "h = Taurus, Venus in Virgo, counted back";
}

TEST(JaiminiDrekkanaDasha, FromTheSeventhLordsDrekkana) {
  // Lagna in Aries; Venus, the 7th lord, at 15 Aries has the cyclic drekkana Taurus, fixed.
  const Planets p{At(5, 4), At(6, 8), At(1, 15), At(4, 16), At(2, 23), At(10, 27), At(8, 6), At(3, 2), At(9, 2)};
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(1, 1), p);
  const auto before = Peer::Drekkana(j, 1);
  EXPECT_EQ(before, Peer::PlanetDashaTable{}) << "no drekkana sign yet: nothing written";
  EXPECT_EQ(Peer::DrekkanaBuilds(j), 0);
  const auto table = Peer::Drekkana(j, 2);
  EXPECT_EQ(Column(table, 1, 9), (std::vector<int>{2, 7, 12, 5, 10, 3, 8, 1, 6}));
  EXPECT_EQ(table[1][2], kJupiter);
  EXPECT_EQ(table[1][3], 1) << "Jupiter in Taurus, even, in the first period";
}

TEST(JaiminiDashaGetters, BuildOnRequestAndRecordWhatWasBuilt) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(1, 1), kOnePerSign);
  j.JaiminiKarakaDasha(1, 3, 1);
  j.JaiminiKarakaDasha(1, 3, 1);
  EXPECT_EQ(Peer::KarakaBuilds(j), 1);
  j.JaiminiKarakaDasha(2, 3, 1);
  j.JaiminiKarakaDasha(1, 3, 1);
  EXPECT_EQ(Peer::KarakaBuilds(j), 3);

  const int firstKaraka = sky.Fixture().Chart().Sign(j.AshtaCharaKaraka(1));
  EXPECT_EQ(j.JaiminiKarakaDasha(1, 3, 1), Functions::WrapSign(firstKaraka - 1));
  EXPECT_EQ(j.JaiminiKarakaDasha(1, 2, 1), std::nullopt);
  EXPECT_EQ(j.JaiminiKarakaDasha(2, 2, 1), Peer::PlanetSequence(j, sky.Fixture().Chart().AtmaKarakaSign())[1][2]);
  // A dump that builds the planet kind is seen by the next request for kind 1.
  j.test20();
  EXPECT_EQ(j.JaiminiKarakaDasha(1, 3, 1), Functions::WrapSign(firstKaraka - 1));

  EXPECT_EQ(j.JaiminiDrigDasha(2, 5), std::nullopt);
  EXPECT_EQ(j.JaiminiDrigDasha(3, 0), 0);
  EXPECT_EQ(Peer::DrigBuilds(j), 1) << "the table of the calculator's creation serves";
  j.JaiminiDrekkanaDasha(4, 1, 1);
  EXPECT_EQ(Peer::DrekkanaBuilds(j), 0);
  EXPECT_TRUE(j.JaiminiYogardhaDasha(1, 3, 12).has_value());
  j.JaiminiMandookDasha(2, 1, 1);
  j.JaiminiMandookDasha(2, 3, 12);
  EXPECT_EQ(Peer::MandookaBuilds(j), 1);
  EXPECT_EQ(j.JaiminiMandookDasha(1, 2, 1), std::nullopt) << "a sign dasha has no planet";
  EXPECT_EQ(Peer::MandookaBuilds(j), 2);
  EXPECT_GE(*j.JaiminiMandookDasha(1, 1, 1), 1);
  for (int r = 0; r <= 4; ++r) EXPECT_EQ(j.JaiminiCharaDasha(r, 1, 1), std::nullopt);
  EXPECT_EQ(j.JaiminiUpaKarakaDasha(2, 4, 1), std::nullopt);

  EXPECT_THROW(j.JaiminiDrigDasha(1, 13), std::out_of_range);
  EXPECT_THROW(j.JaiminiYogardhaDasha(2, 1, 13), std::out_of_range);
  EXPECT_THROW(j.JaiminiMandookDasha(1, 1, 13), std::out_of_range);
  EXPECT_THROW(j.JaiminiKarakaDasha(2, 1, 10), std::out_of_range);
  EXPECT_THROW(j.JaiminiDrekkanaDasha(2, 1, 10), std::out_of_range);
  EXPECT_EQ(Peer::DrekkanaBuilds(j), 1) << "the build runs before the bad period throws";
}

TEST(JaiminiDumps, LinesAndTheirEnds) {
  Sky sky;
  clsJaiminiSystem& j = sky.Cast(At(1, 1), kOnePerSign);
  for (const QString& dump : {j.test8(), j.test9(), j.test10(), j.test11(), j.test19(1), j.test20(), j.test24(),
                              j.test25(), j.test26(), j.test27(), j.test28(), j.test29(), j.test30()}) {
    EXPECT_TRUE(dump.endsWith(QStringLiteral("\r\n"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("\r\n\r\n")));
  }
  const QStringList karaka = j.test20().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(karaka.size(), 9);
  const auto& row = Peer::Karaka(j, 2)[1];
  EXPECT_EQ(karaka[0], QString::number(row[1]) + u'(' + sky.Fixture().Chart().PlanetNameEng(row[2]) + QStringLiteral(")\t\t") +
                           QString::number(row[3]));
  EXPECT_EQ(j.test10().split(QStringLiteral("\r\n"))[0],
            QStringLiteral("Atma Karaka\t\t") + sky.Fixture().Chart().PlanetNameEng(j.AshtaCharaKaraka(1)));
  EXPECT_EQ(j.test8().split(QStringLiteral("\r\n"))[1], QStringLiteral("Sun\t\t") + QString::number(j.JaiminiNavamshSign(1)));
  EXPECT_EQ(j.test30().split(QStringLiteral("\r\n"))[0].toInt(), j.VarnadaLagnaSign(2));
}

}  // namespace
