// SPDX-License-Identifier: GPL-3.0-or-later
// Names of bodies, signs and months.
#include <cmath>

#include "engine/planets.h"

QString clsPlanets::ConvertToDegNoVal(double longitude) {
  const int sign = 1 + static_cast<int>(std::trunc(longitude / 30.0));
  QString& cached = signNameCache_[sign];
  if (cached.isEmpty()) cached = GetTextBetween(QStringLiteral("CNVT"), sign, "Rashi").ToText();
  return cached;
}

QString clsPlanets::GetMonthNameByNumEng(int month) {
  if (month < 1 || month > 12) return QString();
  return GetTextBetween(QStringLiteral("CNVT"), month, "EngMonth").ToText();
}

QString clsPlanets::PlanetNameEng(int body) const {
  static const char* const kNames[] = {"Asc", "Sun", "Mer", "Ven", "Mar", "Jup", "Sat",
                                       "Moon", "Rah", "Ket", "Ura", "Nep", "Plu"};
  if (body < 0 || body > 12) return QString();
  return QString::fromLatin1(kNames[body]);
}
