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

#include <array>
#include <functional>
#include <optional>

class clsPlanets;

class clsJaiminiSystem {
 public:
  // Hands out the chart current at the moment of the call. It must not return a dangling
  // reference while the calculator is used.
  using ChartSource = std::function<const clsPlanets&()>;

  // Builds the calculator's tables from the chart current now.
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
  int StrongerPlanet(int a, int b) const;
  int StrongestOfThreePlanets(int a, int b, int c) const;

  // Brahma's substitute for the lord of a sign.
  int BrahmaLord(int sign) const;
  // Of an ordered triple, the flagged planets' strongest; 0 when none is flagged.
  int ChooseAmong(const std::array<int, 3>& planets, const std::array<bool, 3>& flags) const;

  ChartSource chart_;
};
