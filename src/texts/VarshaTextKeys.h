// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the prediction texts of the annual chart (table VPHALA). The prediction pages
// build every key here, so the texts and the keys that reach them cannot drift apart.
// English names are the program's English body names (Sun .. Ketu).
#pragma once

#include <QString>
#include <optional>

namespace VarshaTextKeys {

// The Mudda period of a lord standing in house 1..12 of the annual chart: "SATURN10".
QString MuddaKey(const QString& englishName, int house);
// A planet in house 1..12 of the annual chart: "MoonHO1".
QString PlanetHouseKey(const QString& englishName, int house);
// The Muntha in house 1..12 of the annual chart: "Muntha4".
QString MunthaKey(int house);

// The Muntha's further conditions, each with a text of its own.
enum class MunthaCondition {
  InCapricorn,
  InScorpio,
  RahuAhead,           // Rahu in the Muntha's sign, up to 5 degrees further on
  RahuBehind,          // Rahu in the Muntha's sign, up to 5 degrees before it
  BeneficAspectIn4,
  BeneficAspectIn7,
  BeneficAspectIn10,
  BeneficAspectIn1,
};
QString ConditionKey(MunthaCondition condition);

// What the year shows of the Muntha beyond its house.
struct MunthaState {
  int house = 0;               // 1..12 from the annual Lagna
  bool rahuInSign = false;     // Rahu stands in the Muntha's sign
  double rahuDegree = 0;       // Rahu's degree within that sign
  double munthaDegree = 0;     // the Muntha's degree within its sign
  bool beneficAspect = false;  // a benefic aspects the Muntha
};
// The one further condition whose text the year gets: of Rahu ahead of the Muntha, Rahu
// behind it and the four benefic-aspect houses, the last that holds, so a house result gives
// way to none and a Rahu result gives way to a house result. Rahu counts up to 5 degrees
// away, 5 included, and not at the Muntha's own degree.
std::optional<MunthaCondition> LastMunthaCondition(const MunthaState& muntha);

// The year lord 1..7 (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon); none for 0 or any
// other number.
std::optional<QString> YearLordKey(int lord);
// The year lord's house 1..12 of the annual chart; none for any other number.
std::optional<QString> YearLordHouseKey(int house);
// The annual Lagna in house 1..12 counted from the natal Lagna.
QString LagnaKey(int house);

}  // namespace VarshaTextKeys
