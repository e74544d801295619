// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-text dumps of Tajik figures for the developer form, to compare a year's numbers at a
// glance with a table worked by hand.
#pragma once

#include <QString>

class clsPlanets;
class clsSaham;
class clsVarsha;

namespace TajikChecks {

// For planets 1 to 8, a line "name:b1:...:b12=positives*negatives|sum" and a line
// "name-class", each ending in a line break; names are the annual chart's full names.
QString DwaDashBalaText(const clsVarsha& varsha, clsPlanets& annual);

// For sahams 1 to 36, "number-- fruition" and a line break, e.g. "7-- 2".
QString SahamResultsText(clsSaham& sahams);

}  // namespace TajikChecks
