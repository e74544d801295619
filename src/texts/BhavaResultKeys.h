// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the result texts for a sign and for a house, table "Bhava" of the language text
// database: the Lagna by sign, each body by sign, each house lord by house and each body by
// house. The stored keys keep their historical mixed casing; lookups ignore case.
#pragma once

#include <QString>
#include <array>

namespace BhavaResultKeys {

// Category of the Lagna's text; the Head is the Lagna's sign, 1..12.
inline constexpr char kLagnaBySign[] = "AscResu";
// Category of a body's text by sign; the Head is the body's abbreviation and the sign, "Sun1".
inline constexpr char kBodyBySign[] = "PLResu";

// The bodies read by these texts, Sun to Pluto (chart bodies 1..12), in chart order; the same
// spellings as clsPlanets::PlanetNameEng.
inline constexpr std::array<const char*, 12> kBodies{"Sun", "Mer", "Ven", "Mar", "Jup", "Sat",
                                                     "Moon", "Rah", "Ket", "Ura", "Nep", "Plu"};

// By house 1..12: the category of the texts for that house's lord (Head: the house it stands
// in, 1..12) and of the texts for a body standing in the house (Head: the body's abbreviation).
inline constexpr std::array<const char*, 12> kLordInHouse{
    "AscLordinHouse", "2ndLordinHouse",  "3rdLordInHouse",  "4thLordInHouse",
    "5thLordInHouse", "6thLordInHouse",  "7thLordInHouse",  "8thLordInHouse",
    "9thLordInHouse", "10thLordInHouse", "11thLordInHouse", "12thLordInHouse"};
inline constexpr std::array<const char*, 12> kPlanetInHouse{
    "PlanetInAsc", "PlanetIn2nd", "PlanetIn3rd", "PlanetIn4th",  "Planetin5th",  "PlanetIn6th",
    "PlanetIn7th", "PlanetIn8th", "PlanetIn9th", "Planetin10th", "PlanetIn11th", "PlanetIn12th"};

// The abbreviation of body 1..12; empty for any other number.
QString BodyAbbreviation(int body);
// Head of body 1..12 in sign 1..12, e.g. "Sun1"; empty when either is out of range.
QString BodyInSignHead(int body, int sign);
// Category of the lord of house 1..12; empty for any other number.
QString LordInHouseCategory(int house);
// Category of a body standing in house 1..12; empty for any other number.
QString PlanetInHouseCategory(int house);

}  // namespace BhavaResultKeys
