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

// The year lord 1..7 (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon); none for 0 or any
// other number.
std::optional<QString> YearLordKey(int lord);
// The year lord's house, for the seven houses that have a text (3, 4, 5, 7, 9, 10, 11).
std::optional<QString> YearLordHouseKey(int house);
// The annual Lagna in house 1..12 counted from the natal Lagna.
QString LagnaKey(int house);

}  // namespace VarshaTextKeys
