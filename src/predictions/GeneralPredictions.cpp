// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictions/GeneralPredictions.h"

#include "engine/planets.h"

namespace GeneralPredictions {

// Builds the keys for texts filed under a sign and names the planet whose gemstone suits the
// Lagna. SignCategory forms the category, which MoonSignCategory asks for one sign and Keys for
// all twelve.
QString SignCategory(clsPlanets& chart, int sign) { return QStringLiteral("SIGN") + chart.ConvertRashiEng(sign).toUpper(); }

QString MoonSignCategory(clsPlanets& chart) { return SignCategory(chart, chart.Sign(7)); }

QString FindLuckyStone(const clsPlanets& chart) {
  const auto lord = clsPlanets::FindRashiLordNo(chart.PlanetRashiNum(0));
  return lord ? chart.PlanetNameFullEng(*lord) : QString();
}

QList<FortuneKey> Keys(clsPlanets& chart) {
  QList<FortuneKey> keys;
  for (int sign = 1; sign <= 12; ++sign) {
    const QString category = SignCategory(chart, sign);
    for (const QString& head : kMoonSignHeads) keys.append({head, category});
  }
  // The seven sign lords, once each, cover the planets that FindLuckyStone can name.
  for (int lord : {1, 7, 4, 2, 5, 3, 6}) keys.append({chart.PlanetNameFullEng(lord), kGemstoneCategory});
  keys.append({kGemstoneNote, kGemstoneCategory});
  return keys;
}

}  // namespace GeneralPredictions
