// SPDX-License-Identifier: GPL-3.0-or-later
// How numbers pass between doubles, integers and text everywhere in the program.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

// A text stood where a number was needed and holds none.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number does not fit the integer it was to be stored in.
class OverflowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Numeric {

// Rounds to the nearest whole number, halves to even (4.5 -> 4, 5.5 -> 6, -2.5 -> -2), and
// throws OverflowError when the result does not fit.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// The number a whole text holds (blanks around it allowed, "." as decimal mark, an optional
// sign and exponent) when it is finite. Anything else, the empty text and a number too large
// for a double ("1e999") included, throws ConversionError.
double NumberFromText(const QString& text);

// The number at the start of a text, ignoring blanks, up to the first character that cannot
// continue it: "+05.30" -> 5.3, "12abc" -> 12, "abc" -> 0.
double LeadingNumber(const QString& text);

// A number written with "." and without trailing zeros, up to 15 significant digits; sizes
// below 0.0001 or from 1E+15 on take an exponent ("1E-05", "1.5E+16").
QString NumberToText(double value);

// The same digits but never an exponent.
QString NumberToPlainText(double value);

// Exactly two decimals with "." ("0.00"), rounded on the number's 15 significant digits, so
// that what reads as a half is one: halves go to the even hundredth (46.875 -> "46.88",
// 13.125 -> "13.12"), or away from zero (6.125 -> "6.13", -0.125 -> "-0.13"). A result of
// nought is written without a sign.
QString NumberToFixed2(double value);
QString NumberToFixed2AwayFromZero(double value);

}  // namespace Numeric
