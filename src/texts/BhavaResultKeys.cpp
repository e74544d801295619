// SPDX-License-Identifier: GPL-3.0-or-later
#include "BhavaResultKeys.h"

namespace BhavaResultKeys {

namespace {

QString Pick(const std::array<const char*, 12>& keys, int number) {
  if (number < 1 || number > 12) return QString();
  return QString::fromLatin1(keys[static_cast<std::size_t>(number - 1)]);
}

}  // namespace

QString BodyAbbreviation(int body) { return Pick(kBodies, body); }

QString BodyInSignHead(int body, int sign) {
  if (sign < 1 || sign > 12) return QString();
  const QString abbreviation = BodyAbbreviation(body);
  return abbreviation.isEmpty() ? QString() : abbreviation + QString::number(sign);
}

QString LordInHouseCategory(int house) { return Pick(kLordInHouse, house); }

QString PlanetInHouseCategory(int house) { return Pick(kPlanetInHouse, house); }

}  // namespace BhavaResultKeys
