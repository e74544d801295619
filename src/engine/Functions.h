// SPDX-License-Identifier: GPL-3.0-or-later
// Cyclic arithmetic and small conversions used throughout the program.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/Numeric.h"
#include "platform/OleDate.h"

class Database;
class MessageSink;
class clsPlanets;

namespace Functions {

// The fixed-bound wraps: while x is above the bound subtract it, while x is below 0 add it.
// So a value in (0, bound] is kept, the bound itself stays (360 stays 360) and 0 stays 0.
// Whole numbers stay whole.
double WrapDegrees(double x);
int WrapDegrees(int x);
// A longitude in [0, 360): as WrapDegrees, with 360 read as 0, so that the sign of every
// stored longitude is 1..12.
double WrapLongitude(double x);
double WrapNakshatra(double x);
int WrapNakshatra(int x);
// As the others with 12, then 0 becomes 12: always a sign number 1..12.
double WrapSign(double x);
// A difference of longitudes brought into (-180, 180], the short way round: a body passing
// 0 Aries moves from 359.9 to 0.1, which is +0.2, not -359.8.
double ShortArc(double degrees);
int WrapSign(int x);
// A text holding a number counts as that number; other text throws ConversionError.
int WrapSign(const QString& x);
// The sign 1..12 a longitude in degrees falls in; a full circle (360) is Aries again.
int SignOfLongitude(double longitude);
double WrapHours(double x);
int WrapHours(int x);
double WrapWeekDay(double x);
int WrapWeekDay(int x);
double WrapSeven(double x);
int WrapSeven(int x);
double WrapDegreeInSign(double x);
int WrapDegreeInSign(int x);
double WrapForty(double x);
int WrapForty(int x);
// 1..9 for whole numbers: 0 and 9 give 9, 10 gives 1, -1 gives 8.
double WrapNine(double x);
int WrapNine(int x);
// Into (0, bound]; 0 gives the bound. The bound must be above 0.
double WrapTo(double x, double bound);

// x minus x truncated toward zero, keeping the sign: -2.25 -> -0.25.
double FractionPart(double x);
double FractionPart(const QString& x);
// "0", or the text from the first "." on (12.25 -> ".25", "-3.5" -> ".5").
QString DecimalPartText(double x);
QString DecimalPartText(const QString& x);
// The text after the first "."; the text itself when it holds none.
QString TextAfterDot(const QString& x);
// n line breaks (CR LF each); none for n <= 0.
QString NewLines(int n);
// The text between tag and its closing tag ("[SUN]" ... "[/SUN]"), letter case ignored;
// nothing when either is missing.
std::optional<QString> GetTaggedText(const QString& text, const QString& tag);
// Texts shorter than two characters padded with a leading zero ("5" -> "05").
QString PadTwoDigits(const QString& x);
QString PadTwoDigits(int x);
// The body (0 Lagna .. 9 Ketu numbering) at position n (1..9) of the Vimshottari cycle.
std::optional<int> VimOrderPlanet(int n);
// Two decimals, the third decides only from 6 up: 1.875 -> 1.87, 1.876 -> 1.88. For x >= 0.
double RoundTwoDecimals(double x);
// 1 for odd n (negative too), 2 for even.
int OddOrEven(int n);
// 1 for signs counted forward (1-3, 7-9), 2 for backward (4-6, 10-12), 0 outside 1..12.
int SignCountOrder(int sign);
// low <= value < high.
bool IsBetween(double low, double high, double value);
// "dd/mm/yyyy" by character positions; day and month beyond range carry. Throws
// ConversionError when a part is not a number.
OleDate TextToDate(const QString& text);
double DegToDec(int d, int m, int s);

// Opens the text database of a language: EPHE/<folder>/<folder>.DAT under the program
// folder, names compared without regard to case. When the file is missing, tells the user
// and returns nothing, so the caller keeps the database it had. A file that exists but will
// not open throws DatabaseError.
std::unique_ptr<Database> OpenLanguageDatabase(const QString& languageFolder, MessageSink& messages);

// Sunrise and sunset (the chart is only read)
// The sunrise of the chart's zone date plus `days` days (-1 the day before, +1 the day
// after): the clock time at which the centre of the Sun, on the ecliptic, rises above the
// horizon without refraction, as "hh.mm" (clsPlanets::SunHorizonClock).
QString FindSunRise(const clsPlanets& chart, int days);
// The sunset of that date: the first setting after that sunrise, as "hh.mm".
// On a date where the Sun does not rise and then set (the polar day or night and the dates
// at their edges) both give the clock times of 6:00 and 18:00 local mean time instead
// (clsPlanets::SunPathOfDate).
QString FindSunSet(const clsPlanets& chart, int days);

}  // namespace Functions
