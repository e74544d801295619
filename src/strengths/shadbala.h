// SPDX-License-Identifier: GPL-3.0-or-later
// The six-fold strength (Shadbala) of the seven planets, in virupas (60 make a rupa).
#pragma once

#include <QString>
#include <array>

class clsPlanets;

// Planets are chart numbers 1 Sun, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon;
// the friendship tables also carry 8 Rahu and 9 Ketu. The model reads the chart it is given
// at every call and never changes it; the chart must outlive the model, and a recast chart
// wants a new model. Most strengths are handed over as "0.00" texts (Numeric::NumberToFixed2)
// that callers read back as numbers; a planet outside 1..7 gets 0 unless a member says
// otherwise.
class clsShadBala {
 public:
  explicit clsShadBala(const clsPlanets& chart);

  // ---- Sthana bala: strength of place ----

  // The sum of the six parts, each read back from its "0.00" text; the sum is not rounded.
  double SBSthanaBala(int planet);
  // One part as "0.00": 1 uchcha, 2 saptavargaja, 3 oja-yugma of the sign, 4 oja-yugma of
  // the navamsha, 5 kendradi, 6 drekkana. Another option throws std::out_of_range.
  QString GetSubSthanaBala(int option, int planet);

  // What one varga (VargaIndex: D1 1, D9 6, D2 2, D3 3, D7 5, D12 8, D30 13) adds to the
  // saptavargaja part: 45 for moolatrikona (D1 only), 30 for an own sign (Mercury's Virgo
  // included), else 22.5, 15, 7.5, 3.75 or 1.875 by the compound friendship with the lord
  // of the varga sign, as the friendship tables were last filled.
  double VargaDignityPoints(int planet, int varga) const;

  // The five-fold friendship of bodies 1..9, entry (a, b) being how a regards b: the fixed
  // natural table (+1 friend, 0 neutral, -1 enemy), the temporal one of the chart's signs
  // (+1 when b stands 2nd to 4th or 10th to 12th from a, -1 otherwise, 0 for a with itself),
  // and their sum (2 great friend .. -2 great enemy). Each keeps what it was last filled with.
  void DoPerma();
  void DoTemporal();
  void DoPanchadha();
  int Perma(int a, int b) const;
  int Temporal(int a, int b) const;
  int Panchadha(int a, int b) const;

  // Own signs by the model's list (Mercury Gemini only), and the fixed friendly and hostile
  // sign lists of the model; false for any other planet.
  static bool SignInOwnHouse(int planet, int sign);
  static bool SignInFriendHouse(int planet, int sign);
  static bool SignInEnemyHouse(int planet, int sign);
  // The compound friendship of the planet with the lord of the sign, as last filled, is
  // 2, 1, 0, -1 or -2. The varga is not read. False when either has no entry.
  bool SignInAdhiMitraHouse(int planet, int sign, int varga) const;
  bool SignInMitraHouse(int planet, int sign, int varga) const;
  bool SignInSamaHouse(int planet, int sign, int varga) const;
  bool SignInSatruHouse(int planet, int sign, int varga) const;
  bool SignInAdhiSatruHouse(int planet, int sign, int varga) const;

  // ---- Dik bala: strength of direction, 60 on the planet's strong house middle ----
  QString SBDikBala(int planet) const;

  // ---- Naisargika and Drig bala ----

  // The fixed natural strength 60 x k / 7 (k Sun 7 .. Saturn 1), rounded to two decimals.
  static double SBNaisargikaBala(int planet);
  // Fills the aspect tables of planets 1..7: the arc from aspecting j forward to aspected i,
  // its value, and the extra of the special aspects of Mars, Jupiter and Saturn.
  void SetDrigBala();
  double DrigAngle(int aspected, int aspecting) const;
  double DrigValue(int aspected, int aspecting) const;
  double DrigSpecial(int aspected, int aspecting) const;
  // The aspect value of an arc from the aspecting planet forward to the aspected one.
  static double AspectValue(double arc);
  // The value, or 0 when it is negative.
  static double Posify(double value);
  // The Moon counts as a benefic in its waxing half (new and full Moon included); Mercury
  // when in its own sign, exalted, with Jupiter or Venus, or aspected by Jupiter. Every other
  // planet: false.
  bool CondBenefic(int planet) const;
  // A quarter of the benefics' aspects less the malefics', as "0.00" (may be negative);
  // planet 0 gives "0.00", a number outside 0..7 throws std::out_of_range.
  QString SBDrigBala(int planet);

  // ---- Required minimums, whole-number texts; empty outside 1..7 ----
  static QString DesireMinShadBala(int planet);
  static QString DesireMinSthanaBala(int planet);
  static QString DesireMinDikBala(int planet);
  static QString DesireMinKalaBala(int planet);
  static QString DesireMinChestaBala(int planet);
  static QString DesireMinAyanBala(int planet);

 private:
  // The parts of Sthana bala.
  double UchchaBala(int planet) const;
  QString SaptavargajaBala(int planet);
  double OjaYugmaRasiBala(int planet) const;
  double OjaYugmaNavamshaBala(int planet) const;
  double KendradiBala(int planet) const;
  double DrekkanaBala(int planet) const;
  // The sidereal longitude of a store slot, 0 when never set.
  double Longitude(int slot) const;

  using Relations = std::array<std::array<int, 10>, 10>;  // bodies 1..9; row and column 0 unused
  using AspectTable = std::array<std::array<double, 8>, 8>;

  const clsPlanets& chart_;
  Relations perma_{};
  Relations temporal_{};
  Relations panchadha_{};
  AspectTable drigAngle_{};
  AspectTable drigValue_{};
  AspectTable drigSpecial_{};
};
