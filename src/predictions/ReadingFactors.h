// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of the General Predictions page that its own readings build on: the
// education factors and line of study, and the profession, wealth, marriage and travel
// readings. The page and its education reading reach them through this interface alone, so
// tests can put fixed findings in their place.
#pragma once

#include <QString>
#include <optional>

class ReadingFactors {
 public:
  virtual ~ReadingFactors() = default;

  // Texts of the page's sections; any of them may be empty.
  virtual QString FindProfession() = 0;
  virtual QString FindWealth() = 0;
  virtual QString FindMarriage() = 0;
  virtual QString FindTravel() = 0;

  // Education factors. Points are 0 or 5; the 11th lord's is 5 or nothing.
  virtual std::optional<int> FindAscLord11Score(int ascendantSign) = 0;
  virtual int FindNakLordScore(double longitude, int ascendantSign) = 0;
  // The D24 sign 1..12 of a sidereal longitude.
  virtual int FindCVP(double longitude) = 0;
  virtual int CheckCVLPos(int referenceSign, double longitude) = 0;
  virtual bool CheckVidyaYoga(int ascendantSign) = 0;
  // 3, 5 or 6 in Gemini, Leo or Virgo, 0 in another shared sign, nothing when apart.
  virtual std::optional<int> CheckBudhAdityaYoga() = 0;
  // A remark on Mercury's bindus, opening with two line ends, or empty.
  virtual QString MercAsht(int mercurySign) = 0;
  // The text of the line of study, or empty.
  virtual QString FindEduLine(int ascendantSign) = 0;
};
