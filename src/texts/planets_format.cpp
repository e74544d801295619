// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the written forms of degrees, hours, signs and dates.
#include <cmath>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "texts/NakshatraQuarters.h"

namespace {

// Degrees (or hours), minutes and seconds of a value, the seconds rounded with halves to
// even and carried, so that no part ever reads 60.
struct Sexagesimal {
  double units;
  int minutes;
  int seconds;
};

Sexagesimal Carried(double units, int minutes, int seconds) {
  if (seconds >= 60) {
    seconds -= 60;
    ++minutes;
  }
  if (minutes >= 60) {
    minutes -= 60;
    units += 1;
  }
  return {units, minutes, seconds};
}

// The place within the sign, 0 up to (not including) 30.
double WithinSign(double position) {
  double x = position - 30.0 * std::floor(position / 30.0);
  if (x >= 30.0 || x < 0.0) x = 0.0;  // only rounding of a value just below a sign's end
  return x;
}

}  // namespace

QString clsPlanets::ConvertValNoDeg(double position) const {
  const double x = WithinSign(position);
  const double degrees = std::floor(x);
  const double f = Functions::FractionPart(x);
  const double minutes = std::floor(f * 60.0);
  const int seconds = Numeric::ToInt32(Functions::FractionPart(f * 60.0) * 60.0);
  Sexagesimal s = Carried(degrees, static_cast<int>(minutes), seconds);
  // A place a hair below the sign's end must not read as the next sign's start.
  if (s.units >= 30) s = {29, 59, 59};
  return Functions::PadTwoDigits(static_cast<int>(s.units)) + u':' + Functions::PadTwoDigits(s.minutes) + u':' +
         Functions::PadTwoDigits(s.seconds);
}

QString clsPlanets::ConvertValNoDegNoSec(double position) {
  const double x = WithinSign(position);
  const int degrees = static_cast<int>(std::floor(x));
  const int minutes = static_cast<int>(std::floor(Functions::FractionPart(x) * 60.0));
  return QString::number(degrees) + GetHeadValue(1, ":", "Symbols").ToText() + QString::number(minutes);
}

QString clsPlanets::DecToDeg(double value) const {
  // Fractions are read from the written number, so 7.05 has the fraction 0.05 and not the
  // binary 0.0499999... that would give 2 minutes 60 seconds.
  const double fraction = Numeric::NumberFromText(Functions::DecimalPartText(value));
  const double minutes = fraction * 60.0;
  const double secondsFraction = Numeric::NumberFromText(Functions::DecimalPartText(minutes));
  const Sexagesimal s = Carried(std::floor(value), static_cast<int>(std::floor(minutes)),
                                Numeric::ToInt32(secondsFraction * 60.0));
  return Numeric::NumberToPlainText(s.units) + u':' + Functions::PadTwoDigits(s.minutes) + u':' +
         Functions::PadTwoDigits(s.seconds);
}

double clsPlanets::DegToDec(int degrees, int minutes, int seconds) const {
  return Functions::DegToDec(degrees, minutes, seconds);
}

double clsPlanets::MinToDec(double x) const {
  const double whole = std::trunc(x);
  return whole + (x - whole) / 0.6;
}

double clsPlanets::GetMin(double x) const { return std::floor(Functions::FractionPart(x) * 60.0); }

double clsPlanets::ConvertRashiNum(double x) const {
  double a = x / 30.0;
  if (a != std::floor(a)) a = std::floor(a) + 1;
  return a;
}

std::optional<int> NakQuarterCount(double longitude) {
  if (!std::isfinite(longitude)) return std::nullopt;
  // Counted in quarters of a nakshatra (108 to the circle). A body on a quarter's start is
  // in the quarter it begins; the tolerance, far below any measured precision, keeps a bound
  // written in decimal degrees (350.0, or 36.6666... for 36 deg 40 min) on its own side.
  const double x = longitude - 360.0 * std::floor(longitude / 360.0);
  const double quarters = std::floor(x * 108.0 / 360.0 + 1e-9);
  return static_cast<int>(std::fmod(quarters, 108.0));
}

std::optional<int> clsPlanets::NakPadaOfLongitude(double longitude) {
  const std::optional<int> quarters = NakQuarterCount(longitude);
  if (!quarters) return std::nullopt;
  return *quarters % 4 + 1;
}

std::optional<int> clsPlanets::NakPadaPlanet(int body) const {
  const std::optional<double> longitude = PlanetLongi(body);
  if (!longitude) return std::nullopt;
  return NakPadaOfLongitude(*longitude);
}

QString clsPlanets::GetRomanNumeral(int n) const {
  static const char* const kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  if (n < 1 || n > 12) return QString();
  return QString::fromLatin1(kNumerals[n - 1]);
}

QString clsPlanets::ConvertDateToTextEng(const OleDate& date) {
  return QString::number(date.Day()) + u' ' + GetMonthNameByNumEng(date.Month()) + u' ' +
         QString::number(date.Year());
}

QString clsPlanets::ConvertDateToText(const OleDate& date) {
  return QString::number(date.Day()) + u' ' + GetMonthNameByNum(date.Month()) + u' ' +
         QString::number(date.Year());
}

int clsPlanets::ConvertDateToNum(const OleDate& date) const {
  return date.Year() * 10000 + date.Month() * 100 + date.Day();
}
