// SPDX-License-Identifier: GPL-3.0-or-later
// The annual calculator: the Tajik answers about the annual chart of one year, read from the
// natal chart, the annual chart and the number of elapsed years it was made with. A cast
// makes a fresh one, so nothing it caches outlives the year. Until the annual chart is
// calculated every member gives its neutral value (0, false, nothing).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "varshaphala/Saham.h"
#include "varshaphala/TajikYogas.h"
#include "varshaphala/VarshaDashas.h"

class clsPlanets;

class clsVarsha {
  using PatyayiniRow = VarshaDashas::PatyayiniRow;

 public:
  // Either chart may be null; bodies are chart numbers (1 Sun, 2 Mercury, 3 Venus, 4 Mars,
  // 5 Jupiter, 6 Saturn, 7 Moon, 8 Rahu).
  clsVarsha(std::shared_ptr<const clsPlanets> natal, std::shared_ptr<const clsPlanets> annual, int years);

  clsVarshaYoga& VarshaYoga();

  // ---- Panchavargiya and Dwadashavargiya balas ----
  // The Tajik friendship: two different bodies of the same group of four (Sun, Moon, Mars,
  // Jupiter; Mercury, Venus, Saturn, Rahu).
  static bool VarshaFriend(int planet1, int planet2);
  // The five strengths of planets 1..7, each cut to two decimals (the third counts from 6).
  double KshetraBala(int planet) const;
  double UchchaBala(int planet) const;
  double HaddaBala(int planet) const;
  double DrekkanBala(int planet) const;
  double NavamshBala(int planet) const;
  // 1 Kshetra, 2 Uchcha, 3 Hadda, 4 Drekkana, 5 Navamsha; nothing for any other number.
  std::optional<double> PanchBala(int bala, int planet) const;
  // The five added, 0..20, to four decimals.
  double PanchBalaTotal(int planet) const;
  // 1 up to 7, 2 up to 13, 3 above.
  static int PanchaBalaStrength(double score);
  // The lord (Mars, Mercury, Jupiter, Venus or Saturn) of the Tajik term a longitude falls in;
  // a term's end degree, a sign's last degree included, belongs to it, and 0 to Pisces.
  static int HaddaLordAt(double longitude);

  // The twelve varga tests of planets 1..8: +1 when the planet or a Tajik friend rules the
  // varga it stands in, -1 otherwise. By number, 1 sign .. 12 dwadashamsha; 0 for any other
  // number or body.
  int DwaDashaBala(int bala, int planet) const;
  int Rasibala(int planet) const { return DwaDashaBala(1, planet); }
  int Horabala(int planet) const { return DwaDashaBala(2, planet); }
  int DrekkanaBala(int planet) const { return DwaDashaBala(3, planet); }
  int PadamshBala(int planet) const { return DwaDashaBala(4, planet); }
  int PanchamAmshBala(int planet) const { return DwaDashaBala(5, planet); }
  int SastamshBala(int planet) const { return DwaDashaBala(6, planet); }
  int SaptamAmshBala(int planet) const { return DwaDashaBala(7, planet); }
  int AshtamAmshBala(int planet) const { return DwaDashaBala(8, planet); }
  int DwaNavamshBala(int planet) const { return DwaDashaBala(9, planet); }
  int DashamAmshBala(int planet) const { return DwaDashaBala(10, planet); }
  int EkaDashamAmshBala(int planet) const { return DwaDashaBala(11, planet); }
  int DwaDashamAmshBala(int planet) const { return DwaDashaBala(12, planet); }
  int SumPosiDwaDashBala(int planet) const;
  int SumNegiDwaDashBala(int planet) const;
  int DwaDashScore(int planet) const;
  // 1 (net 10 or more) .. 9 (net -10 or less).
  int DwaDashBalaClass(int planet) const;
  static int DwaDashClassOf(int net);

  // ---- Muntha, office-bearers and year lord ----
  // The natal Lagna sign moved on one sign a year; 0 without a natal chart.
  int Muntha();
  int MunthaSign() { return Muntha(); }
  int MunthaHouse();
  int MunthaLord();
  // The natal Lagna's degree within its sign carried into the Muntha sign.
  double MunthaLongi();
  // The planet (1..7) aspects the Muntha sign: the 7th sign from its own, and Mars also the
  // 4th and 8th, Jupiter the 5th and 9th, Saturn the 3rd and 10th.
  bool MunthaAspByPlanet(int planet);
  bool MunthaAspByBenefic();
  // The lord of the Sun's sign in a day return, of the Moon's at night.
  int DinaRatriLord() const;
  // By the annual Lagna sign and day or night; 0 for a sign outside 1..12.
  static int TriRashiLordOf(int lagnaSign, bool day);
  int TriRashiLord() const;
  // The five office-holders of the last year-lord choice, in office order.
  const std::array<int, 6>& OfficeBearers() const { return officeBearers_; }
  // The year lord 1..7, or 0 when the last rule leaves no planet.
  int Varsheswara();
  int NCVarsheswara();
  int UltVarsheswara();
  // The Panchavargiya total with a fraction (Jupiter highest, Saturn lowest) that settles
  // equal totals; 0 for a body outside 1..7.
  double BalaWithTieBreak(int planet) const;

  // ---- Harsha bala ----
  bool HBala1(int planet) const;
  bool HBala2(int planet) const;
  bool HBala3(int planet) const;
  bool Hbala4(int planet) const;
  // 5 for each test passed, 0..20; 0 for a body outside 1..7.
  int HarshaBalaDet(int planet) const;

  // ---- Patyayini dasha ----
  // Row 0..7 of the year's Patyayini table, worked out at the first read: its body (0 Lagna
  // or 1..7), its krishamsha step and its period in days, not rounded. An index outside 0..7
  // throws std::out_of_range.
  int PatPlanet(int inde);
  double PatKrish(int inde);
  double PatPatyamsh(int inde);

  // ---- The year's periods ----
  // Periods of the given whole days laid through this year, from the annual chart's date to
  // the natal birthday that closes it (VarshaDashas::YearPeriods); empty until both charts
  // are there and the annual chart is cast.
  std::vector<VarshaDashas::Period> YearPeriods(const std::vector<int>& days) const;
  // The year's nine Mudda Vimshottari periods, as the dasha page lists them and the
  // predictions page tells them; empty as above.
  std::vector<VarshaDashas::MuddaPeriod> MuddaVimshottari() const;

  // ---- Sahams ----
  // The sahams of this year's annual chart, made at the first read and kept with the
  // calculator.
  clsSaham& Saham();

  // ---- Tripataka chakra ----
  // A body's Tripataka sign 1..12 (bodies 0..9): its annual sign moved one sign a year in a
  // cycle of 4 years (Sun, Mercury, Venus, Jupiter, Saturn), 6 (Mars, Rahu) or 9 (Moon),
  // standing one sign behind in the year that closes a cycle; Ketu opposite Rahu; the
  // Lagna does not move. 0 for any other body.
  int TriSign(int body) const;
  // The Tripataka sign counted from the annual Lagna sign.
  int TriHouse(int body) const;

 private:
  bool Ready() const;
  bool Day() const;
  double Longitude(int body) const;
  int LordTest(int planet, int lord) const;
  int VargaLord(int bala, int planet) const;
  void FindPanchadhikari();
  void FindNonOfficePlanets();
  bool LagnaInWindow(int planet, double angle) const;
  bool Beats(int k, int l) const;
  int Strongest(const std::vector<int>& planets) const;
  // The office-bearers' rules over a list of candidates; `fallback` answers when none
  // survives, and `dropped` learns of each candidate left out.
  template <typename Fallback, typename Dropped>
  int ChooseLord(std::vector<int> candidates, Fallback fallback, Dropped dropped);

  std::shared_ptr<const clsPlanets> natal_;
  std::shared_ptr<const clsPlanets> annual_;
  int years_ = 0;
  std::array<int, 6> officeBearers_{};
  std::array<int, 7> nonOfficePlanets_{};
  int munthaCache_ = 0;
  double munthaLongiCache_ = 0;
  std::unique_ptr<clsVarshaYoga> yoga_;
  const PatyayiniRow& PatRow(int inde);
  std::optional<std::array<PatyayiniRow, 8>> patyayini_;
  std::unique_ptr<clsSaham> saham_;
};
