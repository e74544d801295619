// SPDX-License-Identifier: GPL-3.0-or-later
// The six-fold strength (Shadbala) of the seven planets, in virupas (60 make a rupa).
#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/planets.h"
#include "platform/OleDate.h"
#include "strengths/ShadBalaSource.h"

// Planets are chart numbers 1 Sun, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon;
// the friendship tables also carry 8 Rahu and 9 Ketu. The model reads the chart it is given
// at every call and never changes it; the chart must outlive the model, and a recast chart
// wants a new model. Most strengths are handed over as "0.00" texts (Numeric::NumberToFixed2)
// that callers read back as numbers; a planet outside 1..7 gets 0 unless a member says
// otherwise.
class clsShadBala : public ShadBalaSource {
 public:
  explicit clsShadBala(const clsPlanets& chart);

  // ---- Sthana bala: strength of place ----

  // The sum of the six parts, each read back from its "0.00" text; the sum is not rounded.
  double SBSthanaBala(int planet) override;
  // One part as "0.00": 1 uchcha, 2 saptavargaja, 3 oja-yugma of the sign, 4 oja-yugma of
  // the navamsha, 5 kendradi, 6 drekkana. Another option throws std::out_of_range.
  QString GetSubSthanaBala(int option, int planet) override;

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
  QString SBDikBala(int planet) override;

  // ---- Naisargika and Drig bala ----

  // The fixed natural strength 60 x k / 7 (k Sun 7 .. Saturn 1), rounded to two decimals.
  double SBNaisargikaBala(int planet) override;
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
  QString SBDrigBala(int planet) override;

  // ---- Kaala bala: strength of time ----
  // The day of birth is the chart's (clsPlanets::BirthDay), on the moments of sunrise and
  // sunset: the Vedic day runs from sunrise to sunrise, and a birth before sunrise belongs
  // to the weekday before and, as a rule, to the night that began at the previous sunset.

  // By local mean time: 60 at noon for the Sun, Venus and Jupiter (falling 5 an hour to 0 at
  // midnight), the reverse for Mars, Saturn and the Moon, Mercury always 60. Another number
  // gets the Sun's value.
  QString SBNataUnnataBala(int planet) override;
  // By the Moon's distance from the Sun: benefics (Mercury, Venus, Jupiter, Moon) a third of
  // the elongation folded to 0..180, malefics 60 less that; another number the malefic value.
  QString SBPakshaBala(int planet) override;
  // The third 1..3 of the day (sunrise up to sunset) or of the night (sunset up to the next
  // sunrise) holding the birth.
  int GetTriBhaga();
  // 60 for the lord of the third (day: Mercury, Sun, Saturn; night: Moon, Venus, Mars) and
  // always for Jupiter.
  QString SBTriBhagaBala(int planet) override;
  // The lord of the Vedic day of birth, which runs from sunrise to sunrise; every page that
  // names a day lord reads it here, so a birth before sunrise has one day lord everywhere.
  int DayLord();
  // 45 for the lord of the weekday, 60 for the lord of the planetary hour.
  QString SBVaraBala(int planet) override;
  QString SBHoraBala(int planet) override;
  // 15 for the lord of the weekday the solar year began on, 30 for that of the solar month.
  QString VarshaBala(int planet) override;
  QString MaasBala(int planet) override;
  // The nine parts of time added: Paksha, Nata-Unnata, Tribhaga, Varsha, Maasa, Vara, Hora,
  // Ayana and Yuddha.
  QString SBKaalaBala(int planet) override;
  // The odd-even parts of sign and navamsha together, as a plain number: "0", "15" or "30".
  QString DinaRatriBala(int planet) override;
  // Always 0.
  static int VarshaSankramana() { return 0; }
  // The date `days` days before `date` when it falls within the year that ends on `date`'s
  // calendar day (one year back plus one day up to the date); an empty date (0) otherwise.
  static OleDate DateDiffEx(OleDate date, int days);

  // ---- Ayana and Yuddha bala ----

  // By declination, taken linearly from the tropical longitude (23.45 at the solstices): 30
  // plus or less up to 30 by the planet's side of the equator. "0.00", halves away from
  // zero; on an equinoctial point the plain "60" for the Sun and "30" for any other.
  QString SBAyanaBala(int planet) override;
  // The gain or loss of a planet (Mercury to Saturn) within 1 degree of another, not wrapped
  // at 0 Aries: the difference of the two war sums over the planet's own disc, gained by the
  // one of smaller longitude and lost by the other (both lose on equal longitudes). The
  // first argument is not read. "0.00", halves away from zero; planets outside 1..7 throw
  // std::out_of_range.
  QString SBYuddhaBala(int unused, int planet) override;
  // Disc diameters of Mercury to Saturn; none (or 0) for any other number.
  static std::optional<double> BimbaPariman(int planet);
  static double DiscDiameter(int planet);

  // ---- Chesta bala: strength of motion ----

  // The Sun's Ayana bala, the Moon's Paksha bala, the others a third of their reduced chesta
  // kendra; rounded to two decimals.
  double SBChestaBala(int planet) override;
  // Mean longitude (Sun to Saturn; Mercury and Venus take the Sun's) and sheeghrochcha
  // (Mercury and Venus their own, Mars to Saturn the mean Sun) after a day count from the
  // epoch, in degrees; 0 for other planets.
  double MeanLongiOfPlanets(double days, int planet);
  double SheeghrochchaOfPlanets(double days, int planet);
  // The day count of the birth: from the moment UT + 455/90 hours (the clock at 75 deg 50 min
  // east), (year - 1900) x 365.2564 + (days since 1 January - 1) + hours / 24.
  double AharganaOfBirth();
  // The sum of a mean-motion table (0 Sun, 1 Mars, 2 Jupiter, 3 Saturn, 4 Mercury's and
  // 5 Venus' sheeghrochcha) over a day count, digit by digit; below 0 only the day's rate.
  static double MotionTableSum(int table, double days);
  // Entry (k 1..9, r 1..5): the motion over k x 10^(r - 1) days, in 0..360; 0 elsewhere.
  static double MotionTableEntry(int table, int k, int r);

  // ---- Totals ----
  // The six strengths added (Sthana unrounded), as "0.00", and the same sum in rupas.
  QString TotalShadBala(int planet) override;
  QString RupaShadbala(int planet);

  // ---- Required minimums, whole-number texts; empty outside 1..7 ----
  static QString DesireMinShadBala(int planet);
  static QString DesireMinSthanaBala(int planet);
  static QString DesireMinDikBala(int planet);
  static QString DesireMinKalaBala(int planet);
  static QString DesireMinChestaBala(int planet);
  static QString DesireMinAyanBala(int planet);

 private:
  // The parts of Sthana bala, and one of them as "0.00" by its option.
  QString SthanaPart(int option, int planet);
  double UchchaBala(int planet) const;
  QString SaptavargajaBala(int planet);
  double OjaYugmaRasiBala(int planet) const;
  double OjaYugmaNavamshaBala(int planet) const;
  double KendradiBala(int planet) const;
  double DrekkanaBala(int planet) const;
  // The sidereal longitude of a store slot, 0 when never set.
  double Longitude(int slot) const;
  // The six strengths of a planet as numbers, Sthana unrounded.
  double ShadBalaSum(int planet);
  // Paksha, Nata-Unnata, Tribhaga, Varsha, Maasa, Vara and Hora, then Sthana and Dik: what
  // a planet brings to a war.
  double WarSum(int planet);
  // The Mercury-to-Saturn planet a planet is at war with, 0 for none.
  int WarPartner(int planet) const;
  // 1 north, 2 south, 0 on an equinoctial point; declination 0..23.45 degrees.
  int DeclinationSide(int planet) const;
  double DeclinationOfPlanet(int planet) const;
  double ChestaKendra(int planet);
  double ReducedChestaKendra(int planet);

  // The chart's day of birth: its weekday from sunrise, its day or night, third and hora.
  const clsPlanets::DayOfBirth& Day() const { return chart_.BirthDay(); }
  // Texts of one member (and, for the Sthana parts, one option) for one planet, computed
  // once. The option is a key of its own, so no option can read another member's text.
  template <typename Compute>
  QString Remember(int member, int option, int planet, Compute compute);
  template <typename Compute>
  QString Remember(int member, int planet, Compute compute);

  int YearFirstDay = 0;
  int MonthFirstDay = 0;
  std::optional<double> ahargana_;
  std::optional<int> epochYear_;
  std::map<std::tuple<int, int, int>, QString> remembered_;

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
