// SPDX-License-Identifier: GPL-3.0-or-later
// The Krishnamurti (KP) calculator over one chart: the chart's points in the Krishnamurti
// ayanamsa, their sign, star and sub lords, the sub lords of the KP cusps, the Pars Fortuna,
// and the four tests that make a planet a significator of a house, with the score that
// grades its hold on it.
#pragma once

#include <array>
#include <memory>
#include <optional>

class clsPlanets;

// Points are the slots of the chart's longitude store, 0..26: 0 the Lagna, 1..12 the bodies
// (1 Sun .. 9 Ketu, 10..12 the outer planets), 13..26 converted alike but meaningless here.
// Lords are body numbers 1..9, 0 meaning none. Houses are 1..12; house 12 ends at cusp 1.
// Nothing is computed when the calculator is made; each table fills on its first use and
// keeps its values for the calculator's life, so a new chart needs a new calculator.
class clsKPSystem {
 public:
  explicit clsKPSystem(std::shared_ptr<const clsPlanets> chart);

  const clsPlanets& Chart() const { return *chart_; }

  // The point's longitude in the Krishnamurti ayanamsa of the chart's moment, in [0, 360).
  // Points outside 0..26 throw std::out_of_range, as do the other point members.
  double PlntLongi(int point);
  // Sign 1..12 and nakshatra 1..27 of the KP longitude.
  int Sign(int point);
  int NakOf(int point);
  // The lord of the point's sign and the Vimshottari lord of its nakshatra.
  int SignLord(int point);
  int StarLord(int point);
  // The sub lord of points 0..12; 0 for points 13 and 14, which have none; a point beyond
  // 14 throws std::out_of_range. 0 too for a point on the very start of a nakshatra.
  int SubLord(int point);
  // The sub lord of KP cusp 1..12; 0 for 0 and 13; beyond that std::out_of_range.
  int AgeCuspSubLord(int house);
  // Lagna + Moon - Sun in KP longitudes, by day and by night alike, in [0, 360).
  double ParsFortLongi();

  // The four significator tests of a planet for a house.
  // A: the planet rules the sign of the house's cusp.
  bool FindSignifCuspLord(int house, int planet);
  // B: the planet occupies the house (see Occupies).
  bool FindSignIfOccup(int house, int planet);
  // C: the planet (1..9) stands in a star of the cusp's sign lord, in KP longitudes.
  bool FindSignIfNakCusp(int house, int planet);
  // D: the planet stands in the star of a planet that occupies the house, its star read in
  // the chart's own ayanamsa. Rahu and Ketu own no star in this count, so as occupants they
  // make nothing.
  bool FindSignIfNakOccup(int house, int planet);
  // The point's KP nakshatra is one of the three of a lord 1..7; false for any other lord.
  bool PlanetINNakof(int point, int lord);

  // Any of the four tests holds.
  bool PlanetIsSignificator(int planet, int house);
  // 9 for A, 8 for B, 6 for C and 7 for D, added: 0..30.
  int PlanetSignifScore(int planet, int house);
  // The body lies in the KP house, both cusps included (see InBhava).
  bool PlanetInBhava(int planet, int house);

  // ---- The rules behind the members, for any values ----

  // The sub lord of a place b on the scale 0..120 of a nakshatra whose star lord is given:
  // the nine Vimshottari lords from the star lord on, each owning a span of its years, a
  // span holding its upper bound and not its lower one. 0 for b <= 0, b > 120 or a star
  // lord that is no body 1..9.
  static int SubLordOfSpan(int starLord, double b);
  // The sub lord of a longitude in [0, 360): its place within its nakshatra scaled to
  // 0..120. 0 for a longitude on the start of a nakshatra (0 included).
  static int SubLordOfLongitude(double longitude);
  // House membership between cusps b and e (the next cusp). Occupancy leaves both cusps out,
  // but a house that crosses 0 Aries holds its cusps and not 0 itself; the bhava holds both
  // cusps, and across 0 Aries 0 and 360 as well.
  static bool Occupies(double b, double e, double longitude);
  static bool InBhava(double b, double e, double longitude);
  // The nakshatra 1..27 of a longitude in [0, 360).
  static int NakshatraOfLongitude(double longitude);
  // The nakshatra is one of the three of lord 1..7 (Sun .. Moon); false for Rahu, Ketu or
  // anything else.
  static bool LordOwnsNakshatra(int lord, int nakshatra);

 private:
  double Cusp(int house) const;
  // The sign of a cusp for tests A and C: an exact multiple of 30 ends the sign before, and
  // a cusp of 0 has no sign.
  int CuspSignLord(int house) const;
  void FillLongitudes();

  std::shared_ptr<const clsPlanets> chart_;
  std::optional<std::array<double, 27>> longitudes_;
  std::optional<std::array<int, 13>> subLords_;
  std::optional<std::array<int, 12>> cuspSubLords_;
  std::optional<double> parsFortuna_;
  std::array<int, 27> signs_{};
};
