// SPDX-License-Identifier: GPL-3.0-or-later
// The 36 Tajik sahams of an annual chart: sensitive points formed from three points of the
// chart as A - B + C (A and B exchanged for a night return in most of them), one sign added
// when the test point does not lie on the arc from B forward to A. Beside the longitudes the
// class answers each saham's sign and lord, whether it is benefic, and whether its result
// comes to fruit in the year. Every position is read from the annual chart.
#pragma once

#include <array>
#include <memory>

class clsPlanets;

class clsSaham {
 public:
  explicit clsSaham(std::shared_ptr<const clsPlanets> annual);

  // Saham numbers: 1 Punya .. 36 Vittahani.
  static constexpr int kCount = 36;

  // The saham's longitude, computed at its first read and kept (a value of 0 is computed
  // again); 0 for a number outside 1..36.
  double SahamLongi(int sName);
  // The sign 1..12 of the saham; a saham of exactly 360 degrees stands at 0 Aries.
  int SahamSign(int sName);
  // The lord of a sign of the annual chart (pass SahamSign(n), not a saham number).
  static int SahamLord(int sign);
  // True for the 26 benefic sahams; false for the ten malefic ones and any other number.
  static bool CheckIfSahamBenefic(int sName);
  // 3 when all five fruition tests of the saham's lord pass, 2 when four pass, else 0.
  int IsSahamResultFructifies(int sName);

  // One saham from bodies A, B and C (0 Lagna .. 7 Moon). Each (value, slot) pair puts the
  // value in place of A (slot 1), B (2) or C (3); a value not above 0 or another slot changes
  // nothing, and the second pair wins over the first. Reversing sahams test the Lagna and,
  // at night, take B - A + C; fixed ones always take A - B + C and test C.
  double CalculateSaham(int lngPlt1, int lngPlt2, int lngPlt3, bool CheckDayNight, double pltLongi = 0, int PltNum = 0,
                        double PltLongi1 = 0, int PltNum1 = 0);

  // The fruition tests that rest on distances alone: the arcs d8 and d11 from the lords of
  // the 8th and 11th signs from the saham's sign forward to the saham; 20 or 0 each.
  static int EighthLordTest(bool benefic, double d8);
  static int EleventhLordTest(bool benefic, double d11, double d8);
  // A score of 100 gives 3, 80 gives 2, anything else 0.
  static int FructifyResult(int score);

  double Punya() { return SahamLongi(1); }
  double Vidya() { return SahamLongi(2); }
  double Yasha() { return SahamLongi(3); }
  double Mitra() { return SahamLongi(4); }
  double Mahatya() { return SahamLongi(5); }
  double Asha() { return SahamLongi(6); }
  double Samartha() { return SahamLongi(7); }
  double Bhatri() { return SahamLongi(8); }
  double Gaurava() { return SahamLongi(9); }
  double Pitri() { return SahamLongi(10); }
  double Raja() { return SahamLongi(11); }
  double Matri() { return SahamLongi(12); }
  double Apatya() { return SahamLongi(13); }
  double Jeeva() { return SahamLongi(14); }
  double Karma() { return SahamLongi(15); }
  double Roga() { return SahamLongi(16); }
  double Kali() { return SahamLongi(17); }
  double Shastra() { return SahamLongi(18); }
  double Bandhu() { return SahamLongi(19); }
  double Nidhana() { return SahamLongi(20); }
  double Paradesha() { return SahamLongi(21); }
  double Dhana() { return SahamLongi(22); }
  double Paradara() { return SahamLongi(23); }
  double Vanija() { return SahamLongi(24); }
  double Karyasiddhi() { return SahamLongi(25); }
  double Vivaha() { return SahamLongi(26); }
  double Santapa() { return SahamLongi(27); }
  double Shraddha() { return SahamLongi(28); }
  double Preeti() { return SahamLongi(29); }
  double Jadya() { return SahamLongi(30); }
  double Vyapara() { return SahamLongi(31); }
  double Shatru() { return SahamLongi(32); }
  double Jalapatana() { return SahamLongi(33); }
  double Bandhana() { return SahamLongi(34); }
  double Apaghat() { return SahamLongi(35); }
  double Vittahani() { return SahamLongi(36); }

 private:
  double Compute(int sName);
  double Longi(int body) const;
  int Sign(int body) const;
  // The longitude of the lord of sign k counted from the Lagna sign.
  double LordOfSignFromLagna(int k) const;

  std::shared_ptr<const clsPlanets> annual_;
  std::array<double, kCount + 1> cache_{};
};
