// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini calculator of one report: sign aspects, the stronger of two signs or planets,
// and the special grahas Brahma, Rudra and Maheshwara. It keeps no chart: every member asks
// its chart source for the chart current at the moment of the call.
//
// Signs are 1..12 (1 Aries); planets are chart bodies 1..9 (1 Sun, 2 Mercury, 3 Venus,
// 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon, 8 Rahu, 9 Ketu). A sign "offset" k names the sign k
// places on from the Lagna sign (0 the Lagna sign, 6 the 7th); offsets of any size wrap.
// The strength rules never throw and report nothing; a body outside 1..9 weighs nothing,
// aspects nothing and occupies no sign.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

class clsPlanets;

class clsJaiminiSystem {
 public:
  // Hands out the chart current at the moment of the call. It must not return a dangling
  // reference while the calculator is used.
  using ChartSource = std::function<const clsPlanets&()>;

  // Builds the calculator's tables from the chart current now: the Chara years and order of
  // the first rule set, the two Sthira tables and the Drig table.
  explicit clsJaiminiSystem(ChartSource chart);
  clsJaiminiSystem(const clsJaiminiSystem&) = delete;
  clsJaiminiSystem& operator=(const clsJaiminiSystem&) = delete;

  // ---- Sign aspects ----
  // The planet (1..9) stands in a sign that aspects the sign by Jaimini sign aspect: a
  // movable sign is aspected by the fixed signs except the one after it, a fixed sign by
  // the movable signs except the one before it, a dual sign by the other duals. False for
  // any other planet or sign number.
  bool JAspectedBy(int sign, int planet) const;
  // The Sun, Mars, Saturn, Rahu or Ketu aspects the sign.
  bool JAspByMalefic(int sign) const;
  // Mercury, Venus, Jupiter or the Moon aspects the sign.
  bool JAspByBenefic(int sign) const;

  // ---- The stronger sign ----
  // The stronger of the signs at offsets a and b by the cascade of occupants, dignities,
  // degrees and the odd-even tie-break of their lords; empty when no rule decides.
  std::optional<int> ReckoningPoint(int a, int b) const;
  // The same cascade as a longitude: the Lagna's when the sign at a wins, the point
  // opposite the Lagna when the sign at b wins; empty when no rule decides.
  std::optional<double> ReckoningPointLongi(int a, int b) const;
  // For callers that must start from some sign: the cascade's winner (with the score of
  // signs tried first when scoreFirst is set), and when nothing decides, the sign at offset
  // a. Never 0.
  int StrongerSign(int a, int b, bool scoreFirst = false) const;
  // The longitude form of StrongerSign(a, b): when nothing decides, the Lagna longitude.
  double StrongerSignLongi(int a, int b) const;
  // The class of the sign the body (0..12) stands in: 1 movable, 2 fixed, 3 dual; 0 for
  // any other body.
  int ConstClsOfSigns(int body) const;

  // ---- Special grahas (each 0 when no planet qualifies) ----
  // Lord of the 8th sign from the Atmakaraka's sign, the stronger co-lord for Aquarius and
  // Scorpio.
  int AK8DLord() const;
  int Brahma() const;
  // Saturn, Rahu or Ketu when one of them would take the Brahma role, else 0...
  int NominalBrahma() const;
  // ...and the planet standing in for it (Mars, Mercury or Jupiter), else 0.
  int AlternateBrahma() const;
  int Maheshwara() const;
  // The stronger of the lords of the 2nd and 8th signs from the Lagna sign.
  int Rudra() const;
  // The lord Rudra did not choose, when a malefic joins or aspects it.
  int ApraniRudra() const;
  // The lord Rudra chose (the 8th lord when Rudra is 0), when a benefic joins or aspects it.
  int PraniRudra() const;

  // ---- Chara dasha ----
  // Years of every sign by the first rule set (the lord's sign's parity sets the count's
  // direction; a lord in the 7th gives 10), then that set's order.
  void DashaDurationRBNS();
  // Years by the second rule set, variant 1 (plain), 2 (co-lords for Scorpio and Aquarius)
  // or 3 (co-lords, and a year more or less for an exalted or debilitated lord); any other
  // variant keeps the years. The order is rebuilt in every case.
  void DashaDurationNLKT(int variant);
  // The order of the signs: from the Lagna sign (a male native) or its 4th or 10th, stepped
  // by the Lagna's class and parity.
  void SetSequenceJCD_RBNS();
  // From the Lagna sign, forward or backward by the count order of its 9th sign.
  void SetSequenceJCD_NLKT();
  // The years of sign 1..12 by the second rule set's variant, computed afresh; another sign
  // throws std::out_of_range once the years are rebuilt.
  int GetCharDashaNLKT(int sign, int variant);
  // The sum of the twelve years: of the second rule set for 1, else of the first.
  int FullCycle(int set) const;
  // "Aries Dasha" .. "Pisces Dasha" for signs 1..12; empty text otherwise.
  static QString JDashaName(int sign);
  // The bhuktis of sign 1..12's dasha, one row per year of it (rows past that keep their
  // values): for set 2 with method 1 from the sign its lord occupies, a year each; otherwise
  // from the next sign on in the order of the second rule set, each as long as the dasha.
  // Another sign throws std::out_of_range before anything is written.
  void SetBhukti(int sign, int set, int method);
  // The three-level division of sign 1..12's dasha (first rule set): the sign with its 5th
  // and 9th, ten signs under each, twelve under those.
  void SSSPeriods(int sign);

  // ---- Sthira dasha ----
  // The years of a sign in the Sthira table of kind 2 (direction by the start sign) or of
  // kind 1 (forward) for any other kind, rebuilt first; 0 for a number that is no sign.
  int GetSthirDashaDuration(int sign, int kind);

  // ---- Text dumps: one line per row, CR LF ends ----
  // The first rule set's dasha: a header, twelve rows, and "Cycle==" with the sum.
  QString test2();
  // Fills the second rule set's bhuktis of the sign; returns empty text.
  QString test3(int sign);
  // The second rule set's dasha in the variant.
  QString test4(int variant);
  // The three-level division of the sign: 786 lines.
  QString test5(int sign);
  // The Drig table as built (sign, two tabs, years per row).
  QString test6() const;
  // Rebuilt from Brahma's sign: years to the sixth lord's sign...
  QString test12();
  // ...and years by where each sign's lord stands.
  QString test13();
  // Rebuilt, without a heading: the nine-year dasha from the stronger of the 2nd and 7th...
  QString test14();
  // ...the Lagna Chara dasha...
  QString test15();
  // ...the nine-year dasha from the Lagna sign (kind 1) or the stronger of it and the 7th...
  QString test16(int kind);
  // ...the Frontal nine-year dasha...
  QString test17();
  // ...and the Trikona dasha.
  QString test18();

  // ---- Frontal pairs ----
  // The sign paired with the Lagna sign: Aries with Scorpio, Taurus with Libra, Gemini with
  // Virgo, Cancer with Aquarius, Leo with Capricorn, Sagittarius with Pisces.
  int FrontalSign() const;

 private:
  friend class JaiminiTestPeer;

  enum class Winner { A, B, None };

  const clsPlanets& Chart() const { return chart_(); }
  // The sign at an offset from the Lagna sign.
  int SignAt(int offset) const;
  // The body's sign when it is a planet 1..9, else 0: the rules' notion of occupying.
  int PlanetSign(int body) const;
  int OccupantCount(int sign) const;

  Winner Cascade(int a, int b) const;
  // The highest score of signs at offsets a, b and (when c > 0) c; empty when the top
  // score is shared.
  std::optional<int> SignStrengthScore(int a, int b, int c) const;
  // A sign's score: one for each occupant, and small steps for Jupiter, Mercury and the
  // sign's lord standing in it or aspecting it.
  double SignScore(int sign) const;
  double PlanetRankWeight(int planet) const;
  int StrongerLordOfAquarius() const;
  int StrongerLordOfScorpio() const;
  // Of a sign's two lords: more companions (bodies 1..lastCompanion sharing its sign), then
  // the higher class of sign, then the larger distance; every tie goes to the node.
  int StrongerCoLord(int planet, int node, int lastCompanion, int (*distance)(int sign)) const;
  int StrongerPlanet(int a, int b) const;
  int StrongestOfThreePlanets(int a, int b, int c) const;

  // Rows 0..12 of (unused, sign, years); row 0 stays empty.
  using SignDashaTable = std::array<std::array<int, 3>, 13>;
  // Rows 0..13 of (sign, length): a 13-year dasha has a 13th bhukti.
  using BhuktiTable = std::array<std::array<int, 2>, 14>;
  // (period, sign) pairs.
  using Period = std::array<double, 2>;

  // The second rule set's years of Scorpio (8) or Aquarius (11) by their two co-lords.
  int CoLordYears(int sign, bool stepped) const;
  void SetSequenceSthira(int kind);
  void SetSequenceDrig();
  void SetSequenceBrahmaSixthLord();
  void SetSequenceBrahmaChara();
  // Rows of Yogardha: kind 1 from the stronger of the Lagna and the 7th, else (for a female
  // native from the stronger of the 4th and the 7th) always forward.
  void SetSequenceYogardha(int kind);
  QString CharaText(const std::array<int, 13>& sequence, const std::array<int, 13>& years, int cycle) const;
  // Rows 1..12 of a sign table as "sign TAB TAB years CR LF".
  static QString SignRows(const SignDashaTable& table);

  // Kind 1 leaps by three signs with the years of each sign's class; any other kind takes
  // the Drig steps from its start with 9 years a sign.
  void SetSequenceMandooka(int kind);
  // The Drig years of sign 1..12 (7, 8 or 9 by class), 0 for any other number.
  int MandookaSignYears(int sign);
  void SetSequenceNineYear(int kind);
  void SetSequenceNineYearSecond();
  void SetSequenceLagnaChara();
  void SetSequenceFrontal();
  void SetSequenceTrikona();

  // Brahma's substitute for the lord of a sign.
  int BrahmaLord(int sign) const;
  // Of an ordered triple, the flagged planets' strongest; 0 when none is flagged.
  int ChooseAmong(const std::array<int, 3>& planets, const std::array<bool, 3>& flags) const;

  ChartSource chart_;

  // Indexed by sign 1..12 (entry 0 unused).
  std::array<int, 13> CharaYearsRBNS{};
  std::array<int, 13> CharaYearsNLKT{};
  // Indexed by period 1..12: the period's sign.
  std::array<int, 13> CharaSequenceRBNS{};
  std::array<int, 13> CharaSequenceNLKT{};
  BhuktiTable BhuktiRBNS{};
  BhuktiTable BhuktiNLKT{};
  std::array<Period, 4> SSSPeriodsCD{};
  std::array<std::array<Period, 11>, 4> SSSPeriodsXD{};
  std::array<std::array<std::array<Period, 13>, 11>, 4> SSSPeriodsLD{};
  SignDashaTable SthiraTable1{};
  SignDashaTable SthiraTable2{};
  SignDashaTable DrigTable{};
  SignDashaTable BrahmaSixthLordTable{};
  SignDashaTable BrahmaCharaTable{};
  // Rows 0..12 of (unused, sign, years), years in halves.
  std::array<std::array<double, 3>, 13> YogardhaTable{};
  SignDashaTable MandookaTable{};
  SignDashaTable NineYearTable{};
  SignDashaTable NineYearSecondTable{};
  SignDashaTable LagnaCharaTable{};
  SignDashaTable FrontalDasha{};
  SignDashaTable TrikonaDasha{};
};
