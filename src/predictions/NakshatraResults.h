// SPDX-License-Identifier: GPL-3.0-or-later
// The birth-nakshatra results: the native's nakshatra (the Moon's) read by sex in five
// sections, then each graha by its nakshatra and quarter. These readings number the
// nakshatras 1 to 28, with Abhijit 22nd, between Uttara Ashadha and Shravana.
#pragma once

#include <QString>

class clsPlanets;
class TextPageSink;

namespace NakshatraResults {

// Abhijit's span in these readings, in sidereal degrees; each upper end belongs to the
// nakshatra it closes.
inline constexpr double kUttarashadaEnd = 276.666666666667;
inline constexpr double kAbhijitEnd = 280.8888888888;

// The 28-nakshatra number (1..28) of a longitude; 0 for a longitude that is no number.
int NakshatraWithAbhijit(double longitude);
// The quarter 1..4 of a longitude within its nakshatra of the 27; 0 for no number.
int QuarterOfLongitude(double longitude);

// The 28-nakshatra number of the Moon and of body 1..9.
int MoonNakshatraNo(const clsPlanets& chart);
int PlanetNakshatraNo(const clsPlanets& chart, int body);
// The quarter of body 1..9 within its nakshatra of the 27, Abhijit or not.
int PlanetQuarter(const clsPlanets& chart, int body);
// The key (text Category) of nakshatra 1..28; an empty text for any other number.
QString NakshatraKey(int number);
// The nakshatra's name in the chart's language.
QString NakFalCaption(clsPlanets& chart, const QString& key);

// Writes the page: its title, the five birth sections, then the nine grahas. A missing text
// row is told once and written as an empty paragraph.
void Write(clsPlanets& chart, TextPageSink& sink);

}  // namespace NakshatraResults
