// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/VarshaTextKeys.h"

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

std::optional<MunthaCondition> LastMunthaCondition(const MunthaState& m) {
  std::optional<MunthaCondition> last;
  const double ahead = m.rahuDegree - m.munthaDegree;
  if (m.rahuInSign && ahead > 0 && ahead <= 5) last = MunthaCondition::RahuAhead;
  if (m.rahuInSign && -ahead > 0 && -ahead <= 5) last = MunthaCondition::RahuBehind;
  if (m.beneficAspect) {
    switch (m.house) {
      case 4: last = MunthaCondition::BeneficAspectIn4; break;
      case 7: last = MunthaCondition::BeneficAspectIn7; break;
      case 10: last = MunthaCondition::BeneficAspectIn10; break;
      case 1: last = MunthaCondition::BeneficAspectIn1; break;
      default: break;
    }
  }
  return last;
}

std::optional<QString> YearLordKey(int lord) {
  if (lord < 1 || lord > 7) return std::nullopt;
  return QStringLiteral("VarsheshPL") + QString::number(lord);
}

std::optional<QString> YearLordHouseKey(int house) {
  if (house < 1 || house > 12) return std::nullopt;
  return QStringLiteral("VarsheshHo") + QString::number(house);
}

QString LagnaKey(int house) { return QStringLiteral("VarLagna") + QString::number(house); }

}  // namespace VarshaTextKeys
