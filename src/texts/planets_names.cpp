// SPDX-License-Identifier: GPL-3.0-or-later
// Names of bodies, signs, nakshatras and calendar units, localized from CNVT or fixed in
// English where the name serves as a label or as part of a text key.
#include <cmath>
#include <stdexcept>
#include <string>

#include <QFileInfo>

#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace {

const QString kCnvt = QStringLiteral("CNVT");
constexpr double kNakshatraSpan = 360.0 / 27.0;

// The slot of a name store for a number, which must be one of its slots.
template <std::size_t N>
QString& Slot(std::array<QString, N>& store, double number, const char* what) {
  if (!(number >= 0 && number < static_cast<double>(N))) {
    throw std::out_of_range(std::string(what) + " number " + std::to_string(number) + " out of range");
  }
  return store[static_cast<std::size_t>(number)];
}

// A number with a fraction stands for a longitude and becomes the count of the span it
// falls in; a whole number is the count itself.
double CountOf(double x, double span) { return std::floor(x) < x ? 1 + std::floor(x / span) : x; }

// Tithi and yoga numbers: a fraction means the next one has begun.
double RaisedToWhole(double x) { return x > std::floor(x) ? std::floor(x) + 1 : x; }

const char* const kEnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

}  // namespace

QString clsPlanets::PlanetName(int body) {
  QString& name = Slot(abbreviatedBodyNames_, body, "body");
  if (!name.isEmpty()) return name;
  name = GetTextBetween(kCnvt, body, "PLNTABB").ToText();
  // Pages use these abbreviations as column labels and parts of keys in every language,
  // so each text database must keep them in English; a different text means a damaged file.
  // The program goes on: the pages fill what they can, and the box comes once a report.
  if (body <= 12 && name != PlanetNameEng(body)) {
    const QString file = textDb_ ? QFileInfo(textDb_->Path()).fileName() : QString();
    messages_.Show({QStringLiteral("Invalid Data File"),
                    QStringLiteral("Invalid Data File. Please Re-install.\n\nTable CNVT of %1 does not hold the "
                                   "English abbreviations of the planets (PLNTABB), so some names and texts may be "
                                   "missing or wrong.")
                        .arg(file),
                    MessageSink::Icon::Critical, MessageSink::Buttons::Ok,
                    QStringLiteral("invalid|") + (textDb_ ? textDb_->Path() : QString()) + QStringLiteral("|CNVT")});
  }
  return name;
}

QString clsPlanets::PlanetNameEng(int body) const {
  static const char* const kNames[] = {"Asc", "Sun", "Mer", "Ven", "Mar", "Jup", "Sat",
                                       "Moon", "Rah", "Ket", "Ura", "Nep", "Plu"};
  if (body < 0 || body > 12) return QString();
  return QString::fromLatin1(kNames[body]);
}

QString clsPlanets::PlanetNameFull(int body) {
  const QString& name = Slot(fullBodyNames_, body, "body");
  if (name.isEmpty()) {
    for (int b = 0; b <= 12; ++b) fullBodyNames_[b] = GetTextBetween(kCnvt, b, "PLANETS").ToText();
  }
  return name;
}

QString clsPlanets::PlanetNameFullEng(int body) const {
  // Text keys are built from these, "Asccendant" included: keep the spelling as it is.
  static const char* const kNames[] = {"Asccendant", "Sun",    "Mercury", "Venus",  "Mars",
                                       "Jupiter",    "Saturn", "Moon",    "Rahu",   "Ketu",
                                       "Uranus",     "Neptune", "Pluto"};
  if (body < 0 || body > 12) return QString();
  return QString::fromLatin1(kNames[body]);
}

QString clsPlanets::PlanetNameSmall(int body) {
  QString& name = Slot(shortBodyNames_, body, "body");
  if (name.isEmpty()) name = GetTextBetween(kCnvt, body, "PLNTABBSU").ToText();
  return name;
}

QString clsPlanets::ConvertRashi(double signOrLongitude) {
  const double sign = CountOf(signOrLongitude, 30.0);
  QString& name = Slot(signNames_, sign, "sign");
  if (name.isEmpty()) name = GetTextBetween(kCnvt, static_cast<int>(sign), "Rashi").ToText();
  return name;
}

QString clsPlanets::ConvertToDegNoVal(double longitude) {
  const double sign = 1 + std::trunc(longitude / 30.0);
  QString& name = Slot(signNames_, sign, "sign");
  if (name.isEmpty()) name = GetTextBetween(kCnvt, static_cast<int>(sign), "Rashi").ToText();
  return name;
}

QString clsPlanets::ConvertRashiEng(double signOrLongitude) {
  return GetTextBetween(kCnvt, CountOf(signOrLongitude, 30.0), "SunSignEngNum").ToText();
}

QString clsPlanets::PlanetRashiName(int body) { return ConvertRashi(PlanetRashiNum(body)); }

QString clsPlanets::RashiName() { return ConvertRashi(PlanetRashiNum(7)); }

QString clsPlanets::PlanetRashiNameEngSmall(int sign) const {
  static const char* const kNames[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                       "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
  if (sign < 1 || sign > 12) return QString();
  return QString::fromLatin1(kNames[sign - 1]);
}

QString clsPlanets::GetNakshatraName(double nakshatraOrLongitude) {
  const double nakshatra = CountOf(nakshatraOrLongitude, kNakshatraSpan);
  QString& name = Slot(nakshatraNames_, nakshatra, "nakshatra");
  if (name.isEmpty()) name = GetTextBetween(kCnvt, static_cast<int>(nakshatra), "Nakshatra").ToText();
  return name;
}

QString clsPlanets::GetNakLordName(int nakshatra) {
  // Adding the first and the last digit until one is left gives ((n - 1) mod 9) + 1 for
  // 1..27: the lord's place in the Vimshottari order.
  int n = nakshatra;
  while (n > 9) {
    const QString digits = QString::number(n);
    n = digits.front().digitValue() + digits.back().digitValue();
  }
  return GetTextBetween(kCnvt, n, "Naklord").ToText();
}

QString clsPlanets::NakLordName(int nakshatra) { return GetNakLordName(nakshatra); }

QString clsPlanets::NakNamePlanet(int body) { return GetNakshatraName(NakOf(body)); }

QString clsPlanets::GetTithiName(const NumberArg& tithi) {
  return GetTextBetween(kCnvt, RaisedToWhole(tithi.Value()), "Tithi").ToText();
}

QString clsPlanets::ConvertYoga(const NumberArg& yoga) {
  return GetTextBetween(kCnvt, RaisedToWhole(yoga.Value()), "Yoga").ToText();
}

QString clsPlanets::GetDayName(int weekday) { return GetTextBetween(kCnvt, weekday - 1, "DAY").ToText(); }

QString clsPlanets::ConvertDayEng(int weekday) { return GetTextBetween(kCnvt, weekday, "EngDay").ToText(); }

QString clsPlanets::GetMonthNameByNum(int month) {
  if (month < 1 || month > 12) return QString();
  return GetTextBetween(kCnvt, kEnglishMonths[month - 1], "Months").ToText();
}

QString clsPlanets::GetMonthNameByNumEng(int month) {
  if (month < 1 || month > 12) return QString();
  return GetTextBetween(kCnvt, month, "EngMonth").ToText();
}
