// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/VarshaTextKeys.h"

#include <algorithm>
#include <array>

namespace VarshaTextKeys {

QString MuddaKey(const QString& englishName, int house) {
  return englishName.trimmed().toUpper() + QString::number(house);
}

QString PlanetHouseKey(const QString& englishName, int house) {
  return englishName.trimmed() + QStringLiteral("HO") + QString::number(house);
}

QString MunthaKey(int house) { return QStringLiteral("Muntha") + QString::number(house); }

QString ConditionKey(MunthaCondition condition) {
  switch (condition) {
    case MunthaCondition::InCapricorn: return QStringLiteral("Munthain10");
    case MunthaCondition::InScorpio: return QStringLiteral("Munthain8");
    case MunthaCondition::RahuAhead: return QStringLiteral("MunthainRahuHind");
    case MunthaCondition::RahuBehind: return QStringLiteral("MunthainRahuFace");
    case MunthaCondition::BeneficAspectIn4: return QStringLiteral("MunthaParentProperty");
    case MunthaCondition::BeneficAspectIn7: return QStringLiteral("MunthaInLawsGift");
    case MunthaCondition::BeneficAspectIn10: return QStringLiteral("MunthaOwnProgress");
    case MunthaCondition::BeneficAspectIn1: return QStringLiteral("MunthaOwnProgress2");
  }
  return QString();
}

std::optional<QString> YearLordKey(int lord) {
  if (lord < 1 || lord > 7) return std::nullopt;
  return QStringLiteral("VarsheshPL") + QString::number(lord);
}

std::optional<QString> YearLordHouseKey(int house) {
  constexpr std::array<int, 7> kHouses = {3, 4, 5, 7, 9, 10, 11};
  if (std::find(kHouses.begin(), kHouses.end(), house) == kHouses.end()) return std::nullopt;
  return QStringLiteral("VarsheshHo") + QString::number(house);
}

QString LagnaKey(int house) { return QStringLiteral("VarLagna") + QString::number(house); }

}  // namespace VarshaTextKeys
