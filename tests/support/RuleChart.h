// SPDX-License-Identifier: GPL-3.0-or-later
// Charts for tests of yoga rules, written as text, one new chart per text, cast without the
// ephemeris (the varga table filled as a calculation fills it):
//
//   RuleCharts charts;
//   auto chart = charts.Build("La=Leo Su=Lib@20 Mo=200.0 Me=Vir Ve=Gem/= Ma=Ari Ju=Sag/Ari "
//                             "Sa=Cap Ra=Tau night Gu=Sco");
//
// Every text names the Lagna (La), the seven planets (Su Mo Ma Me Ju Ve Sa) and Rahu (Ra);
// Ketu always stands opposite Rahu and may not be named. Uranus, Neptune and Pluto (Ur Ne Pl)
// stand at 0 unless named, and Gulika (Gu) at 15 (Aries) unless named. A place is
//   Xxx       a sign by its first three letters, at 12.5 degrees within it, clear of the
//             hora and navamsha bounds;
//   Xxx@d     at d degrees within the sign;
//   Xxx/Yyy   in the sign, inside its navamsha Yyy; Xxx/= inside its own navamsha;
//   123.4     a longitude.
// "day" or "night" sets whether the birth fell between sunrise and sunset (day unless said).
// A bad token, a navamsha the sign does not hold, or a body missing or named twice throws
// std::invalid_argument naming it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/ChartFixture.h"

struct RuleChartText {
  ChartPositions positions;
  bool day = true;
};

class RuleCharts {
 public:
  static RuleChartText Parse(std::string_view text);
  // A longitude written as a place of the text: the shortest text that reads back as the same
  // number, with "." whatever the locale.
  static std::string Longitude(double degrees);
  // A new chart for the text, in a slot of its own.
  std::shared_ptr<clsPlanets> Build(std::string_view text);

 private:
  ChartFixture fixture_;
};
