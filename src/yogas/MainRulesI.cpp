// SPDX-License-Identifier: GPL-3.0-or-later
// Main rules 1 to 27: the Moon's and the Lagna's yogas, the five great persons, the yogas of
// the lords of the houses of loss and of the third house, and the Sun's flanking yogas.
#include <cstdlib>

#include "engine/planets.h"
#include "yogas/MainRules.h"

namespace CheckYogas {

namespace {

bool InKendra(int sign, int referenceSign) { return InHouses(sign, referenceSign, {1, 4, 7, 10}); }

// Rules 1 to 12.
void MoonAndLagnaYogas(MainRun& r) {
  const ChartFacts& f = r.f;
  if (InHouses(f.JupiterSign, f.MoonSign, {4, 7, 10})) r.Report(1);
  // Amala: a natural benefic in the 10th from the Lagna or from the Moon, reported once.
  bool amala = false;
  for (int sign : {f.JupiterSign, f.VenusSign, f.MercurySign}) {
    amala = amala || sign == r.H(10) || sign == House(f.MoonSign, 10);
  }
  if (amala) r.Report(2);
  if (InHouses(f.JupiterSign, f.MoonSign, {6, 7, 8}) && InHouses(f.VenusSign, f.MoonSign, {6, 7, 8}) &&
      InHouses(f.MercurySign, f.MoonSign, {6, 7, 8})) {
    r.Report(3);
  }
  if (InHouses(f.JupiterSign, f.AscSign, {6, 7, 8}) && InHouses(f.VenusSign, f.AscSign, {6, 7, 8}) &&
      InHouses(f.MercurySign, f.AscSign, {6, 7, 8})) {
    r.Report(4);
  }
  if (InHouses(f.JupiterSign, f.AscSign, {3, 6, 10, 11}) && InHouses(f.VenusSign, f.AscSign, {3, 6, 10, 11}) &&
      InHouses(f.MercurySign, f.AscSign, {3, 6, 10, 11}) && InHouses(f.MoonSign, f.AscSign, {3, 6, 10, 11})) {
    r.Report(5);
  }

  // The five great persons: a planet in its own or exaltation sign (Saturn also in Libra)
  // and in a kendra.
  auto great = [&f](int sign, std::initializer_list<int> signs) { return OneOf(sign, signs) && InKendra(sign, f.AscSign); };
  if (great(f.MarsSign, {1, 8, 10})) r.Report(6);
  if (great(f.MercurySign, {3, 6})) r.Report(7);
  if (great(f.JupiterSign, {4, 9, 12})) r.Report(8);
  if (great(f.VenusSign, {2, 7, 12})) r.Report(9);
  if (great(f.SaturnSign, {10, 11, 7})) r.Report(10);

  // A plain difference of sign numbers; 5 or 7 apart, either way, is Jupiter 6th or 8th from
  // the Moon.
  const int apart = std::abs(f.JupiterSign - f.MoonSign);
  if ((apart == 7 || apart == 5) && !InKendra(f.MoonSign, f.AscSign)) r.Report(11);

  // No planet from the Sun to Saturn with the Moon, beside it or in a kendra from it; the
  // nodes do not count.
  bool flanked = false;
  for (int sign : {f.SunSign, f.MercurySign, f.VenusSign, f.MarsSign, f.JupiterSign, f.SaturnSign}) {
    flanked = flanked || InHouses(sign, f.MoonSign, {1, 4, 7, 10, 2, 12});
  }
  if (!flanked) r.Report(12);
}

// Replaces the house's lord by the sign it stands in, as the rules of the houses of loss do.
int StoreLordSign(MainRun& r, int house) {
  r.f.HouseLord[house] = LordOf(r.H(house));
  r.f.HouseLord[house] = r.S(r.f.HouseLord[house]);
  return r.f.HouseLord[house];
}

// Rules 13 to 18.
void LordsOfLossAndThirdHouse(MainRun& r) {
  ChartFacts& f = r.f;
  const int h6 = r.H(6);
  const int h8 = r.H(8);
  const int h12 = r.H(12);

  // Dainya: an exchange of signs between the lord of 6, 8 or 12 and the lord of a house
  // outside those three. One lord has to meet both halves: it stands in the other house,
  // and the lord of that house (its dispositor) stands in the house it rules.
  StoreLordSign(r, 6);
  StoreLordSign(r, 8);
  StoreLordSign(r, 12);
  auto outsideLossHouses = [&](int sign) { return sign != h6 && sign != h8 && sign != h12; };
  auto exchanges = [&](int lordSign, int houseSign) {
    return outsideLossHouses(lordSign) && r.S(LordOf(lordSign)) == houseSign;
  };
  if (exchanges(f.HouseLord[6], h6) || exchanges(f.HouseLord[8], h8) || exchanges(f.HouseLord[12], h12)) {
    r.Report(13);
  }

  // Khala: an exchange of signs between the third lord and the lord of house 1, 2, 4, 5, 7,
  // 9, 10 or 11.
  static constexpr int kKhalaHouses[] = {1, 2, 4, 5, 7, 9, 10, 11};
  const int h3 = r.H(3);
  const int thirdLordSign = StoreLordSign(r, 3);
  bool thirdLordPlaced = false;
  for (int h : kKhalaHouses) thirdLordPlaced = thirdLordPlaced || thirdLordSign == r.H(h);
  if (thirdLordPlaced && r.S(LordOf(thirdLordSign)) == h3) r.Report(14);

  if (StoreLordSign(r, 6) == h6) r.Report(15);
  if (StoreLordSign(r, 8) == h8) r.Report(16);
  if (StoreLordSign(r, 12) == h12) r.Report(17);

  const int lord6 = StoreLordSign(r, 6);
  const int lord8 = StoreLordSign(r, 8);
  const int lord12 = StoreLordSign(r, 12);
  if (lord6 == h8 || lord6 == h12 || lord8 == h6 || lord8 == h12 || lord12 == h6 || lord12 == h8) r.Report(18);
}

// Rules 19 to 24.
void LordsAndConjunctions(MainRun& r) {
  ChartFacts& f = r.f;
  const int sun = r.S(kSun);
  if (r.S(kMercury) == sun && (sun == 3 || sun == 5 || sun == 6)) r.Report(19);

  // Vidya: two of the lords of 1, 2, 4 and 5 together or opposite.
  f.HouseLord[1] = LordOf(f.AscSign);
  for (int h : {2, 4, 5}) f.HouseLord[h] = LordOf(r.H(h));
  auto togetherOrOpposite = [&](int a, int b) {
    const int apart = std::abs(r.S(f.HouseLord[a]) - r.S(f.HouseLord[b]));
    return apart == 6 || apart == 0;
  };
  if (togetherOrOpposite(4, 5) || togetherOrOpposite(1, 5) || togetherOrOpposite(2, 4)) r.Report(20);

  // Kahala: a dignified Lagna lord, and the lords of 4 and 9 opposite. From here on the
  // lords of every house but 3 and 12 stay stored for the later rules.
  f.HouseLord[1] = LordOf(f.AscSign);
  for (int h = 2; h <= 11; ++h) {
    if (h != 3) f.HouseLord[h] = LordOf(r.H(h));
  }
  const int lagnaLordSign = r.S(f.HouseLord[1]);
  if (Dignified(f.HouseLord[1], lagnaLordSign)) {
    if (std::abs(r.S(f.HouseLord[4]) - r.S(f.HouseLord[9])) == 6) r.Report(21);
  }

  if (r.S(kMars) == r.S(kMoon)) r.Report(22);
  if (r.S(kJupiter) == r.S(kMars)) r.Report(23);
  if (r.S(kMoon) == r.S(kJupiter)) r.Report(24);
}

// Rules 25 to 27: benefics in the signs beside the Sun.
void SunFlankYogas(MainRun& r) {
  const int sun = r.S(kSun);
  auto beneficIn = [&r](int sign) {
    return r.S(kJupiter) == sign || r.S(kMercury) == sign || r.S(kVenus) == sign;
  };
  if (beneficIn(House(sun, 2)) && beneficIn(House(sun, 12))) {
    r.Report(25);
    return;
  }
  if (beneficIn(House(sun, 2))) r.Report(26);
  if (beneficIn(House(sun, 12))) r.Report(27);
}

}  // namespace

void RunMainRulesI(MainRun& run) {
  MoonAndLagnaYogas(run);
  LordsOfLossAndThirdHouse(run);
  LordsAndConjunctions(run);
  SunFlankYogas(run);
}

}  // namespace CheckYogas
