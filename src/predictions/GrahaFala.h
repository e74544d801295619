// SPDX-License-Identifier: GPL-3.0-or-later
// Graha Fala: the reading of the Lagna's sign, then of each body's sign, Sun to Pluto.
#pragma once

class clsPlanets;
class TextPageSink;

namespace GrahaFala {

// Writes the page: its title, the Lagna's section, then a heading over the twelve bodies'
// sections. A missing text row is told once and written as an empty paragraph.
void Write(clsPlanets& chart, TextPageSink& sink);

}  // namespace GrahaFala
