// SPDX-License-Identifier: GPL-3.0-or-later
// The education part of the General Predictions page: fourteen factors of the chart add up
// to a score of 0 to 110, the score picks one of seven texts, and remarks on Vidya and
// Budha-Aditya yoga, Mercury's bindus and the line of study follow it.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "predictions/FortuneText.h"

class clsPlanets;
class ReadingFactors;

namespace EducationReading {

inline const QString kCategory = QStringLiteral("EDUCATION");

// The D24 sign of a longitude: its degree in the sign cut into parts of 1.25 degrees, folded
// onto 1..12 and counted from Leo in odd signs, from Cancer in even ones. A degree of
// exactly 30 in the sign folds back onto part 1.
int D24Sign(double longitude);

// The house-lord factors: 5 when the lord of house 1, 2, 9 or 10 of the ascendant sign
// stands in one of the signs its row lists, else 0. The lords of houses 4 and 5 score 5 and
// 15 and add their nakshatra-lord points, except the 4th lord of Aquarius. An ascendant
// sign outside 1..12 scores 0.
int FindAscLordScore(const clsPlanets& chart, int ascendantSign);
int FindAscLord2Score(const clsPlanets& chart, int ascendantSign);
int FindAscLord4Score(const clsPlanets& chart, ReadingFactors& factors, int ascendantSign);
int FindAscLord5Score(const clsPlanets& chart, ReadingFactors& factors, int ascendantSign);
int FindAscLord9Score(const clsPlanets& chart, int ascendantSign);
int FindAscLord10Score(const clsPlanets& chart, int ascendantSign);

// The lord a house-lord table scores for house 1, 2, 4, 5, 9 or 10 of an ascendant sign;
// nothing for another house or a number that is no sign.
std::optional<int> RowLord(int house, int ascendantSign);

// The planet factors: Mercury and Jupiter 10 in their row's signs and 5 more in Cancer
// whatever the ascendant; Venus and the Moon 5 in their row's signs. Nothing when nothing
// scores.
std::optional<int> CheckMercury(const clsPlanets& chart, int ascendantSign);
std::optional<int> CheckJupiter(const clsPlanets& chart, int ascendantSign);
std::optional<int> CheckVenus(const clsPlanets& chart, int ascendantSign);
std::optional<int> CheckMoon(const clsPlanets& chart, int ascendantSign);

// The sum of the fourteen factors.
int Score(const clsPlanets& chart, ReadingFactors& factors);
// "SCORE90" for 90 and up, then one key per ten points down to "SCORE30" below 40.
QString BandHead(int score);
QString BudhAdityaHead(int sign);

// How Vidya yoga links the houses of learning: the lords of the 4th and 5th, of the 1st and
// 5th, or of the 2nd and 4th in one sign or in opposite signs. Where only a planet that rules
// both houses of a pair makes the link (Saturn for Libra's 4th and 5th), the yoga holds
// through one lord, and its text must not speak of two lords joining.
enum class VidyaLink { None, OneLord, TwoLords };
VidyaLink VidyaLinkOf(const clsPlanets& chart, int ascendantSign);
// The Vidya remark's head: "VidYPre" or "VidYOne" after a band of 60 and up, "VidYLow" or
// "VidYOneLow" after a lower band, so the remark never praises what the band holds back.
QString VidyaHead(int score, VidyaLink link);

// The band text with the remarks that hold, each after its own separator.
QString FindEducation(clsPlanets& chart, ReadingFactors& factors);

// The keys this reading looks up itself.
QList<FortuneKey> Keys();

}  // namespace EducationReading
