// SPDX-License-Identifier: GPL-3.0-or-later
// What the General Predictions page looks up by itself: the texts of character, mind and
// looks filed under the Moon's sign, and the gemstone of the Lagna's lord.
#pragma once

#include <QList>
#include <QString>

#include "predictions/FortuneText.h"

class clsPlanets;

namespace GeneralPredictions {

inline const QString kGemstoneCategory = QStringLiteral("GEMSTONES");
// The heads of the Moon-sign texts, in page order: character, mind, looks. "SPEC" is short for
// the sign's special traits of character; the language text databases file the rows under
// these heads, so they stay as they are.
inline const QStringList kMoonSignHeads = {QStringLiteral("SPEC"), QStringLiteral("MIND"), QStringLiteral("LOOKS")};
// The closing note of the gemstone section.
inline const QString kGemstoneNote = QStringLiteral("PS");

// "SIGN" and the language's English name of the Moon's sign in capitals ("SIGNLEO"); just
// "SIGN" when the name is missing.
QString MoonSignCategory(clsPlanets& chart);
QString SignCategory(clsPlanets& chart, int sign);
// The fixed English name of the Lagna sign's lord ("Sun" for Leo), the head of its gemstone.
QString FindLuckyStone(const clsPlanets& chart);

// Every key the page looks up by itself.
QList<FortuneKey> Keys(clsPlanets& chart);

}  // namespace GeneralPredictions
