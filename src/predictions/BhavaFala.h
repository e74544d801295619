// SPDX-License-Identifier: GPL-3.0-or-later
// Bhava Fala: the reading of each house lord by the house it stands in, then of each body,
// Sun to Pluto, by its house. Houses are whole signs counted from the Lagna's sign.
#pragma once

class clsPlanets;
class TextPageSink;

namespace BhavaFala {

// The whole-sign house 1..12 of a sign, counted from the Lagna's sign.
int HouseOfSign(const clsPlanets& chart, int sign);

// Writes the page: its title, the twelve lords' sections, then a heading over the twelve
// bodies' sections. A missing text row is told once and written as an empty paragraph.
void Write(clsPlanets& chart, TextPageSink& sink);

}  // namespace BhavaFala
