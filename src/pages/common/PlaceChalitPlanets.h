// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a chart control with the Bhava Chalit chart of a chart: each body in the house
// whose span holds it.
#pragma once

class Kundali;
class clsPlanets;

namespace MiscFunctions {

// Sets the control's house 1 to the Lagna's sign and writes the Lagna and bodies 1..12
// into the signs of their houses, with the language's short names. The control is neither
// cleared nor styled: the caller does both.
void PlaceChalitPlanets(clsPlanets& chart, Kundali& kundali);
// The same with the fixed English abbreviations ("Asc", "Sun" ...), whatever the language.
void PlaceChalitPlanetsEng(clsPlanets& chart, Kundali& kundali);

}  // namespace MiscFunctions
