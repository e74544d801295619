// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/NakshatraResultKeys.h"

namespace NakshatraResultKeys {
namespace {

const char* const kCategories[kNakshatras] = {
    "ASHWINI",     "BHARANI",   "KRITTIKA",  "ROHINI",     "MRIGSHIRA",  "ARIDRA",      "PUNARVASU",
    "PUSHYA",      "ASHLESHA",  "MAGHA",     "PPHALGUNI",  "UPHALGUNI",  "HASTA",       "CHITRA",
    "SWATI",       "VISHAKA",   "ANURADHA",  "JYESTHA",    "MULA",       "PURVASHADA",  "UTTARASHADA",
    "ABHIJIT",     "SHRAVANA",  "DHANISTHA", "SATABHISAJ", "PBHADRAPAD", "UBHADRAPADA", "REVATI"};

// The same abbreviations as clsPlanets::PlanetNameEng gives for bodies 1 to 9; a test holds
// the two together.
const char* const kAbbreviations[kGrahas] = {"Sun", "Mer", "Ven", "Mar", "Jup", "Sat", "Moon", "Rah", "Ket"};

}  // namespace

QString Category(int number) {
  if (number < 1 || number > kNakshatras) return QString();
  return QString::fromLatin1(kCategories[number - 1]);
}

QString SexWord(int sex) { return sex == 1 ? QStringLiteral("MALE") : QStringLiteral("FEM"); }

const QStringList& Sections() {
  static const QStringList sections = {QStringLiteral("GEN"), QStringLiteral("PHYS"), QStringLiteral("EDU"),
                                       QStringLiteral("FAMI"), QStringLiteral("HEALTH")};
  return sections;
}

QString BirthHead(int sex, const QString& section) { return SexWord(sex) + section; }

QString GrahaAbbreviation(int body) {
  if (body < 1 || body > kGrahas) return QString();
  return QString::fromLatin1(kAbbreviations[body - 1]);
}

QString GrahaHead(int body, int quarter) { return GrahaAbbreviation(body) + QString::number(quarter); }

QStringList AllHeads() {
  QStringList heads;
  for (const int sex : {2, 1}) {
    for (const QString& section : Sections()) heads << BirthHead(sex, section);
  }
  for (int body = 1; body <= kGrahas; ++body) {
    for (int quarter = 1; quarter <= kQuarters; ++quarter) heads << GrahaHead(body, quarter);
  }
  return heads;
}

}  // namespace NakshatraResultKeys
