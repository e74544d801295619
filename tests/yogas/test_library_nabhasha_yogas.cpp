// SPDX-License-Identifier: GPL-3.0-or-later
// The Nabhasha yogas, case by case. With Aries rising house k is the k-th sign, so the
// charts below read as houses: Ari 1, Tau 2 ... Pis 12. Bodies are listed Sun, Mercury,
// Venus, Mars, Jupiter, Saturn, Moon, then Rahu.
#include <gtest/gtest.h>

#include "yogas/RuleRows.h"

using yogatest::CheckRows;
using yogatest::RuleRow;

namespace {

// Most conditions come as a pair of charts, one that meets them and one with a single body moved
// so that it fails. The first list names yogas the chart must give and the second those it must
// not, so an empty first list leaves only the prohibition to check. When a row changes, keep its
// partner one move away, or a failure no longer points to one condition.
TEST(LibraryNabhashaYogas, OccupiedSignsKendrasAndKindsOfSign) {
  // Rajju, Mushala and Nala go by the signs of the Sun, Mars and Saturn. The other four planets
  // stand together in a sign of another kind, Gemini for the first two and Aries for Nala, to show
  // that they are not asked. Taurus rising keeps signs and houses apart: in the first Rajju chart
  // Aries, Cancer and Capricorn are houses 12, 3 and 9, so a rule that tested kendras by mistake
  // would fail. The second Rajju chart shows that the three may share one sign.
  const RuleRow rows[] = {
      // Rahu takes no part, wherever it stands.
      {"La=Ari Su=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Leo Mo=Leo Ra=Ari", {"Gola_Nabhasha"}},
      {"La=Ari Su=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Leo Mo=Leo Ra=Leo", {"Gola_Nabhasha"}},
      {"La=Ari Su=Leo Me=Leo Ve=Leo Ma=Leo Ju=Leo Sa=Leo Mo=Vir Ra=Leo", {}, {"Gola_Nabhasha"}},
      // Jupiter, Venus and Mercury in kendras make Maala and forbid Sarpa.
      {"La=Ari Su=Cap Me=Lib Ve=Can Ma=Ari Ju=Ari Sa=Can Mo=Tau Ra=Tau", {"Maala_Nabhasha"}, {"Sarpa_Nabhasha"}},
      {"La=Ari Su=Cap Me=Tau Ve=Can Ma=Ari Ju=Ari Sa=Can Mo=Tau Ra=Tau", {"Sarpa_Nabhasha"}, {"Maala_Nabhasha"}},
      {"La=Ari Su=Cap Me=Tau Ve=Can Ma=Ari Ju=Ari Sa=Leo Mo=Tau Ra=Tau", {}, {"Sarpa_Nabhasha"}},
      {"La=Tau Su=Ari Me=Gem Ve=Gem Ma=Can Ju=Gem Sa=Cap Mo=Gem Ra=Gem", {"Rajju_Nabhasha"}},
      {"La=Tau Su=Cap Me=Gem Ve=Gem Ma=Cap Ju=Gem Sa=Cap Mo=Gem Ra=Gem", {"Rajju_Nabhasha"}},
      {"La=Tau Su=Ari Me=Gem Ve=Gem Ma=Can Ju=Gem Sa=Aqu Mo=Gem Ra=Gem", {}, {"Rajju_Nabhasha"}},
      {"La=Tau Su=Tau Me=Gem Ve=Gem Ma=Leo Ju=Gem Sa=Sco Mo=Gem Ra=Gem", {"Mushala_Nabhasha"}},
      {"La=Tau Su=Tau Me=Gem Ve=Gem Ma=Leo Ju=Gem Sa=Sag Mo=Gem Ra=Gem", {}, {"Mushala_Nabhasha"}},
      {"La=Tau Su=Gem Me=Ari Ve=Ari Ma=Vir Ju=Ari Sa=Pis Mo=Ari Ra=Ari", {"Nala_Nabhasha"}},
      {"La=Tau Su=Gem Me=Ari Ve=Ari Ma=Vir Ju=Ari Sa=Ari Mo=Ari Ra=Ari", {}, {"Nala_Nabhasha"}},
      // Vajra leaves houses 7 and 10 empty; Yava is its mirror.
      {"La=Ari Su=Can Me=Ari Ve=Ari Ma=Can Ju=Ari Sa=Can Mo=Ari Ra=Gem", {"Vajra_Nabhasha"}},
      {"La=Ari Su=Can Me=Ari Ve=Ari Ma=Can Ju=Ari Sa=Can Mo=Tau Ra=Gem", {}, {"Vajra_Nabhasha"}},
      {"La=Ari Su=Ari Me=Can Ve=Cap Ma=Lib Ju=Can Sa=Ari Mo=Cap Ra=Gem", {"Yava_Nabhasha"}},
      {"La=Ari Su=Tau Me=Can Ve=Cap Ma=Lib Ju=Can Sa=Ari Mo=Cap Ra=Gem", {}, {"Yava_Nabhasha"}},
  };
  CheckRows(rows);
}

// The charts grow step by step, so neighbouring rows differ by one body or two. Rahu stays in
// Libra, which no planet enters: were it counted, the two-sign chart would wrongly give Shoola and
// the four-sign chart Pasha.
TEST(LibraryNabhashaYogas, EachCountOfOccupiedSignsHasItsOwnYoga) {
  // The planets spread over one to seven signs; each count names one yoga and no other,
  // and four signs none. Rahu in a sign of its own adds nothing.
  const std::vector<std::string_view> counted = {"Shoola_Nabhasha", "Pasha_Nabhasha", "Damini_Nabhasha",
                                                 "Vallaki_Nabhasha"};
  // Builds the forbidden list for a row that expects one of the counted yogas: the whole list
  // without that name. For Pasha it gives Shoola, Damini and Vallaki. A name missing from the
  // list, such as a misspelt one, removes nothing and all four come back.
  auto onlyThe = [&counted](std::string_view name) {
    std::vector<std::string_view> others;
    for (std::string_view other : counted) {
      // The comparison is by text, not by address, so a separate literal with the same spelling
      // matches.
      if (other != name) others.push_back(other);
    }
    // The views point into string literals, which last for the whole program, so they stay valid
    // after this local vector is gone.
    return others;
  };
  // Rows that expect none of the four pass the full list: one sign, where Gola is expected
  // instead, two signs and four signs. The last row puts the Moon in Sagittarius rather than
  // Libra, so that the seven occupied signs still leave Rahu alone in its own.
  const RuleRow rows[] = {
      {"La=Ari Su=Ari Me=Ari Ve=Ari Ma=Ari Ju=Ari Sa=Ari Mo=Ari Ra=Lib", {"Gola_Nabhasha"}, counted},
      {"La=Ari Su=Ari Me=Tau Ve=Ari Ma=Tau Ju=Ari Sa=Tau Mo=Ari Ra=Lib", {}, counted},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Tau Ju=Ari Sa=Tau Mo=Ari Ra=Lib",
       {"Shoola_Nabhasha"},
       onlyThe("Shoola_Nabhasha")},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Can Ju=Ari Sa=Tau Mo=Ari Ra=Lib", {}, counted},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Can Ju=Leo Sa=Tau Mo=Ari Ra=Lib", {"Pasha_Nabhasha"}, onlyThe("Pasha_Nabhasha")},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Can Ju=Leo Sa=Vir Mo=Ari Ra=Lib",
       {"Damini_Nabhasha"},
       onlyThe("Damini_Nabhasha")},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Can Ju=Leo Sa=Vir Mo=Sag Ra=Lib",
       {"Vallaki_Nabhasha"},
       onlyThe("Vallaki_Nabhasha")},
  };
  CheckRows(rows);
}

// The pairs of houses are 1 and 7 for Shakata, 1 and 4 for Gada, 4 and 10 for Vihaga, and 1 and 2
// for Yuga. Each is also checked against the other three names, since a rule that only asked for
// two occupied signs would pass all of them.
TEST(LibraryNabhashaYogas, TwoHouses) {
  const std::vector<std::string_view> pairs = {"Shakata_Nabhasha", "Gada_Nabhasha", "Vihaga_Nabhasha",
                                               "Yuga_Nabhasha"};
  // Rahu in Gemini is a third occupied sign in the first four charts and must not spoil the pair.
  // In the last four only the Moon moves. Both houses of the pair stay filled, so a rule that
  // forgot to ask that nothing stand elsewhere would be caught.
  const RuleRow rows[] = {
      {"La=Ari Su=Ari Me=Lib Ve=Ari Ma=Lib Ju=Ari Sa=Lib Mo=Ari Ra=Gem", {"Shakata_Nabhasha"},
       {"Gada_Nabhasha", "Vihaga_Nabhasha", "Yuga_Nabhasha"}},
      {"La=Ari Su=Ari Me=Can Ve=Ari Ma=Can Ju=Ari Sa=Can Mo=Ari Ra=Gem", {"Gada_Nabhasha"},
       {"Shakata_Nabhasha", "Vihaga_Nabhasha", "Yuga_Nabhasha"}},
      {"La=Ari Su=Cap Me=Can Ve=Cap Ma=Can Ju=Cap Sa=Can Mo=Cap Ra=Gem", {"Vihaga_Nabhasha"},
       {"Shakata_Nabhasha", "Gada_Nabhasha", "Yuga_Nabhasha"}},
      {"La=Ari Su=Ari Me=Tau Ve=Ari Ma=Tau Ju=Ari Sa=Tau Mo=Ari Ra=Gem", {"Yuga_Nabhasha"},
       {"Shakata_Nabhasha", "Gada_Nabhasha", "Vihaga_Nabhasha"}},
      // A third sign ends every two-sign yoga.
      {"La=Ari Su=Ari Me=Lib Ve=Ari Ma=Lib Ju=Ari Sa=Lib Mo=Tau Ra=Gem", {"Shoola_Nabhasha"}, pairs},
      {"La=Ari Su=Ari Me=Can Ve=Ari Ma=Can Ju=Ari Sa=Can Mo=Lib Ra=Gem", {"Shoola_Nabhasha"}, pairs},
      {"La=Ari Su=Cap Me=Can Ve=Cap Ma=Can Ju=Cap Sa=Can Mo=Ari Ra=Gem", {"Shoola_Nabhasha"}, pairs},
      {"La=Ari Su=Ari Me=Tau Ve=Ari Ma=Tau Ju=Ari Sa=Tau Mo=Gem Ra=Gem", {"Shoola_Nabhasha"}, pairs},
  };
  CheckRows(rows);
}

// Seven planets fill seven houses in a row only if no two share one, so the starting house alone
// tells these yogas apart. Chhatra starts from house 7 and Chapa from 10; ArdhaChandra 1 to 8
// start from 2, 3, 5, 6, 8, 9, 11 and 12, the houses that are not kendras.
TEST(LibraryNabhashaYogas, SevenHousesOneBodyEach) {
  // The planets are laid out in order with the Moon last, and the failing charts move only the
  // Moon, which empties the final house. ArdhaChandra7 runs 11, 12, 1, 2, 3, 4, 5, so counting
  // must wrap after 12; with the Moon in Virgo house 5 is empty and house 6 filled, and the yoga
  // is gone.
  const RuleRow rows[] = {
      {"La=Ari Su=Lib Me=Sco Ve=Sag Ma=Cap Ju=Aqu Sa=Pis Mo=Ari Ra=Gem", {"Chhatra_Nabhasha", "Vallaki_Nabhasha"}},
      // Two sharing house 12: all seven inside, one house empty.
      {"La=Ari Su=Lib Me=Sco Ve=Sag Ma=Cap Ju=Aqu Sa=Pis Mo=Pis Ra=Gem", {"Damini_Nabhasha"},
       {"Chhatra_Nabhasha", "Vallaki_Nabhasha"}},
      {"La=Ari Su=Cap Me=Aqu Ve=Pis Ma=Ari Ju=Tau Sa=Gem Mo=Can Ra=Gem", {"Chapa_Nabhasha"}},
      {"La=Ari Su=Cap Me=Aqu Ve=Pis Ma=Ari Ju=Tau Sa=Gem Mo=Leo Ra=Gem", {"Vallaki_Nabhasha"}, {"Chapa_Nabhasha"}},
      {"La=Ari Su=Tau Me=Gem Ve=Can Ma=Leo Ju=Vir Sa=Lib Mo=Sco Ra=Gem", {"ArdhaChandra1_Nabhasha"}},
      {"La=Ari Su=Tau Me=Gem Ve=Can Ma=Leo Ju=Vir Sa=Lib Mo=Cap Ra=Gem", {}, {"ArdhaChandra1_Nabhasha"}},
      {"La=Ari Su=Gem Me=Can Ve=Leo Ma=Vir Ju=Lib Sa=Sco Mo=Sag Ra=Gem", {"ArdhaChandra2_Nabhasha"}},
      {"La=Ari Su=Gem Me=Can Ve=Leo Ma=Vir Ju=Lib Sa=Sco Mo=Sco Ra=Gem", {}, {"ArdhaChandra2_Nabhasha"}},
      {"La=Ari Su=Leo Me=Vir Ve=Lib Ma=Sco Ju=Sag Sa=Cap Mo=Aqu Ra=Gem", {"ArdhaChandra3_Nabhasha"}},
      {"La=Ari Su=Leo Me=Vir Ve=Lib Ma=Sco Ju=Sag Sa=Cap Mo=Pis Ra=Gem", {}, {"ArdhaChandra3_Nabhasha"}},
      {"La=Ari Su=Vir Me=Lib Ve=Sco Ma=Sag Ju=Cap Sa=Aqu Mo=Pis Ra=Gem", {"ArdhaChandra4_Nabhasha"}},
      {"La=Ari Su=Vir Me=Lib Ve=Sco Ma=Sag Ju=Cap Sa=Aqu Mo=Ari Ra=Gem", {}, {"ArdhaChandra4_Nabhasha"}},
      {"La=Ari Su=Sco Me=Sag Ve=Cap Ma=Aqu Ju=Pis Sa=Ari Mo=Tau Ra=Gem", {"ArdhaChandra5_Nabhasha"}},
      {"La=Ari Su=Sco Me=Sag Ve=Cap Ma=Aqu Ju=Pis Sa=Ari Mo=Gem Ra=Gem", {}, {"ArdhaChandra5_Nabhasha"}},
      {"La=Ari Su=Sag Me=Cap Ve=Aqu Ma=Pis Ju=Ari Sa=Tau Mo=Gem Ra=Gem", {"ArdhaChandra6_Nabhasha"}},
      {"La=Ari Su=Sag Me=Cap Ve=Aqu Ma=Pis Ju=Ari Sa=Tau Mo=Can Ra=Gem", {}, {"ArdhaChandra6_Nabhasha"}},
      {"La=Ari Su=Aqu Me=Pis Ve=Ari Ma=Tau Ju=Gem Sa=Can Mo=Leo Ra=Gem", {"ArdhaChandra7_Nabhasha"}},
      {"La=Ari Su=Aqu Me=Pis Ve=Ari Ma=Tau Ju=Gem Sa=Can Mo=Vir Ra=Gem", {}, {"ArdhaChandra7_Nabhasha"}},
      {"La=Ari Su=Pis Me=Ari Ve=Tau Ma=Gem Ju=Can Sa=Leo Mo=Vir Ra=Gem", {"ArdhaChandra8_Nabhasha"}},
      {"La=Ari Su=Pis Me=Ari Ve=Tau Ma=Gem Ju=Can Sa=Leo Mo=Lib Ra=Gem", {}, {"ArdhaChandra8_Nabhasha"}},
  };
  CheckRows(rows);
}

// Two conditions meet here: every named house holds a planet, and no planet stands outside them.
// With fewer houses than planets some must share, so the number of planets inside does not prove
// that all the houses are filled.
TEST(LibraryNabhashaYogas, FewerHousesEveryOneOccupied) {
  // The failing charts for Chakra and Shringhataka leave a named house empty with all planets
  // inside. The others send the Moon outside while another planet still holds the house it left:
  // for Hala1 the Moon goes to house 3, yet the Sun and Mars keep house 2. In the passing charts
  // Rahu stands outside the named houses, where it must not count as a stray.
  const RuleRow rows[] = {
      {"La=Ari Su=Ari Me=Gem Ve=Leo Ma=Lib Ju=Sag Sa=Aqu Mo=Ari Ra=Tau", {"Chakra_Nabhasha", "Damini_Nabhasha"}},
      // All in odd houses, but only five of the six.
      {"La=Ari Su=Ari Me=Gem Ve=Leo Ma=Lib Ju=Sag Sa=Ari Mo=Ari Ra=Tau", {"Pasha_Nabhasha"}, {"Chakra_Nabhasha"}},
      {"La=Ari Su=Tau Me=Can Ve=Vir Ma=Sco Ju=Cap Sa=Pis Mo=Tau Ra=Ari", {"Samudra_Nabhasha"}},
      {"La=Ari Su=Tau Me=Can Ve=Vir Ma=Sco Ju=Cap Sa=Pis Mo=Ari Ra=Ari", {}, {"Samudra_Nabhasha"}},
      {"La=Ari Su=Ari Me=Leo Ve=Sag Ma=Ari Ju=Leo Sa=Sag Mo=Ari Ra=Tau", {"Shringhataka_Nabhasha", "Shoola_Nabhasha"}},
      {"La=Ari Su=Ari Me=Leo Ve=Ari Ma=Ari Ju=Leo Sa=Leo Mo=Ari Ra=Tau", {}, {"Shringhataka_Nabhasha"}},
      {"La=Ari Su=Tau Me=Vir Ve=Cap Ma=Tau Ju=Vir Sa=Cap Mo=Tau Ra=Ari", {"Hala1_Nabhasha"}},
      {"La=Ari Su=Tau Me=Vir Ve=Cap Ma=Tau Ju=Vir Sa=Cap Mo=Gem Ra=Ari", {}, {"Hala1_Nabhasha"}},
      {"La=Ari Su=Gem Me=Lib Ve=Aqu Ma=Gem Ju=Lib Sa=Aqu Mo=Gem Ra=Ari", {"Hala2_Nabhasha"}},
      {"La=Ari Su=Gem Me=Lib Ve=Aqu Ma=Gem Ju=Lib Sa=Aqu Mo=Leo Ra=Ari", {}, {"Hala2_Nabhasha"}},
      // With Aquarius rising the kendras wrap past Pisces: Aquarius, Taurus, Leo, Scorpio.
      {"La=Aqu Su=Aqu Me=Tau Ve=Leo Ma=Sco Ju=Aqu Sa=Tau Mo=Leo Ra=Ari", {"Kamala_Nabhasha"}},
      {"La=Aqu Su=Aqu Me=Tau Ve=Leo Ma=Sco Ju=Aqu Sa=Tau Mo=Can Ra=Ari", {}, {"Kamala_Nabhasha"}},
      {"La=Ari Su=Tau Me=Leo Ve=Sco Ma=Aqu Ju=Tau Sa=Leo Mo=Sco Ra=Ari", {"Vapee1_Nabhasha"}},
      {"La=Ari Su=Tau Me=Leo Ve=Sco Ma=Aqu Ju=Tau Sa=Leo Mo=Ari Ra=Ari", {}, {"Vapee1_Nabhasha"}},
      {"La=Ari Su=Gem Me=Vir Ve=Sag Ma=Pis Ju=Gem Sa=Vir Mo=Sag Ra=Ari", {"Vapee2_Nabhasha"}},
      {"La=Ari Su=Gem Me=Vir Ve=Sag Ma=Pis Ju=Gem Sa=Vir Mo=Ari Ra=Ari", {}, {"Vapee2_Nabhasha"}},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Can Ju=Ari Sa=Tau Mo=Gem Ra=Lib", {"Yupa_Nabhasha"}},
      {"La=Ari Su=Ari Me=Tau Ve=Gem Ma=Can Ju=Ari Sa=Tau Mo=Leo Ra=Lib", {}, {"Yupa_Nabhasha"}},
      {"La=Ari Su=Can Me=Leo Ve=Vir Ma=Lib Ju=Can Sa=Leo Mo=Vir Ra=Ari", {"Shara_Nabhasha"}},
      {"La=Ari Su=Can Me=Leo Ve=Vir Ma=Lib Ju=Can Sa=Leo Mo=Sco Ra=Ari", {}, {"Shara_Nabhasha"}},
      {"La=Ari Su=Lib Me=Sco Ve=Sag Ma=Cap Ju=Lib Sa=Sco Mo=Sag Ra=Ari", {"Shakti_Nabhasha"}},
      {"La=Ari Su=Lib Me=Sco Ve=Sag Ma=Cap Ju=Lib Sa=Sco Mo=Aqu Ra=Ari", {}, {"Shakti_Nabhasha"}},
      {"La=Ari Su=Cap Me=Aqu Ve=Pis Ma=Ari Ju=Cap Sa=Aqu Mo=Pis Ra=Tau", {"Danda_Nabhasha"}},
      {"La=Ari Su=Cap Me=Aqu Ve=Pis Ma=Ari Ju=Cap Sa=Aqu Mo=Tau Ra=Tau", {}, {"Danda_Nabhasha"}},
  };
  CheckRows(rows);
}

}  // namespace
