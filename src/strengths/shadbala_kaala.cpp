// SPDX-License-Identifier: GPL-3.0-or-later
// Kaala bala, the strength of time, with its Ayana and Yuddha parts.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "platform/Numeric.h"
#include "strengths/shadbala.h"
#include "strengths/shadbala_memo.h"

namespace {

bool IsPlanet(int planet) { return planet >= 1 && planet <= 7; }

// The planets in the order they rule successive hours: Sun, Venus, Mercury, Moon, Saturn,
// Jupiter, Mars.
constexpr int kHoraSequence[7] = {1, 3, 2, 7, 6, 5, 4};

// Lords of the thirds of the day and of the night.
constexpr int kDayThirdLord[4] = {0, 2, 1, 6};
constexpr int kNightThirdLord[4] = {0, 7, 3, 4};

constexpr double kObliquity = 23.45;

double Number(const QString& text) { return Numeric::NumberFromText(text); }
QString Fixed(double value) { return Numeric::NumberToFixed2(value); }

// The ruler of a weekday 1 (Sunday) .. 7 as a chart number.
int WeekdayRuler(int weekday) { return clsPlanets::WeekDayLordOfDay(weekday).value_or(0); }

}  // namespace

QString clsShadBala::SBNataUnnataBala(int planet) {
  return Remember(ShadBalaMemo::NataUnnata, planet, [&] {
    const double zone = chart_.ZoneTime().value().Hours();
    // The correction is the zone clock less local mean time, in minutes.
    const double localMean = std::fmod(std::fmod(zone - chart_.LTCorrection() / 60, 24) + 24, 24);
    const double day = localMean <= 12 ? 5 * localMean : 60 - 5 * (localMean - 12);
    switch (planet) {
      case 2: return Fixed(60);
      case 4: case 6: case 7: return Fixed(60 - day);
      default: return Fixed(day);
    }
  });
}

QString clsShadBala::SBPakshaBala(int planet) {
  return Remember(ShadBalaMemo::Paksha, planet, [&] {
    // A Moon a hair behind the Sun wraps to exactly 360: the same new Moon as 0.
    const double elongation = Functions::WrapLongitude(Longitude(7) - Longitude(1));
    const double benefic = elongation <= 180 ? elongation / 3 : (360 - elongation) / 3;
    const bool isBenefic = planet == 2 || planet == 3 || planet == 5 || planet == 7;
    return Fixed(isBenefic ? benefic : 60 - benefic);
  });
}

int clsShadBala::GetTriBhaga() { return Day().third; }

QString clsShadBala::SBTriBhagaBala(int planet) {
  return Remember(ShadBalaMemo::TriBhaga, planet, [&] {
    const clsPlanets::DayOfBirth& d = Day();
    const int lord = d.byDay ? kDayThirdLord[d.third] : kNightThirdLord[d.third];
    return Fixed(planet == 5 || (lord != 0 && planet == lord) ? 60 : 0);
  });
}

int clsShadBala::DayLord() { return WeekdayRuler(Day().weekday); }

QString clsShadBala::SBVaraBala(int planet) {
  return Remember(ShadBalaMemo::Vara, planet, [&] { return Fixed(IsPlanet(planet) && planet == DayLord() ? 45 : 0); });
}

QString clsShadBala::SBHoraBala(int planet) {
  return Remember(ShadBalaMemo::Hora, planet, [&] {
    const int hora = Day().hora - 1;  // 0..23 hours from sunrise
    int first = 0;
    const int dayLord = DayLord();
    for (int k = 0; k < 7; ++k) {
      if (kHoraSequence[k] == dayLord) first = k;
    }
    const int lord = kHoraSequence[(first + hora) % 7];
    return Fixed(IsPlanet(planet) && planet == lord ? 60 : 0);
  });
}

QString clsShadBala::VarshaBala(int planet) {
  return Remember(ShadBalaMemo::Varsha, planet, [&] {
    if (YearFirstDay == 0) YearFirstDay = chart_.FirstDayOfYear();
    return Fixed(IsPlanet(planet) && planet == WeekdayRuler(YearFirstDay) ? 15 : 0);
  });
}

QString clsShadBala::MaasBala(int planet) {
  return Remember(ShadBalaMemo::Maasa, planet, [&] {
    if (MonthFirstDay == 0) MonthFirstDay = chart_.FirstDayOfMonth();
    return Fixed(IsPlanet(planet) && planet == WeekdayRuler(MonthFirstDay) ? 30 : 0);
  });
}

QString clsShadBala::SBKaalaBala(int planet) {
  return Remember(ShadBalaMemo::Kaala, planet, [&] {
    const double sum = Number(SBPakshaBala(planet)) + Number(SBNataUnnataBala(planet)) +
                       Number(SBTriBhagaBala(planet)) + Number(VarshaBala(planet)) + Number(MaasBala(planet)) +
                       Number(SBVaraBala(planet)) + Number(SBHoraBala(planet)) + Number(SBAyanaBala(planet)) +
                       Number(SBYuddhaBala(2, planet));
    return Fixed(sum);
  });
}

QString clsShadBala::DinaRatriBala(int planet) {
  return Numeric::NumberToPlainText(OjaYugmaRasiBala(planet) + OjaYugmaNavamshaBala(planet));
}

OleDate clsShadBala::DateDiffEx(OleDate date, int days) {
  const OleDate day = date.DateOnly();
  const OleDate yearBefore = OleDate::FromParts(day.Year() - 1, day.Month(), day.Day());
  const OleDate candidate = day.AddDays(-std::abs(days));
  if (candidate > yearBefore && candidate <= yearBefore.AddDays(365)) return candidate;
  return OleDate(0);
}

// ---- Ayana ----

int clsShadBala::DeclinationSide(int planet) const {
  const double tropical = Functions::WrapLongitude(Longitude(planet) + Longitude(13));
  if (tropical == 0 || tropical == 180) return 0;
  return tropical < 180 ? 1 : 2;
}

double clsShadBala::DeclinationOfPlanet(int planet) const {
  const double tropical = Functions::WrapLongitude(Longitude(planet) + Longitude(13));
  // Up from the equinoxes to the solstices and back down, linearly.
  const double fromEquinox = std::fmod(tropical, 180);
  const double fromNearest = fromEquinox <= 90 ? fromEquinox : 180 - fromEquinox;
  return fromNearest / 90 * kObliquity;
}

QString clsShadBala::SBAyanaBala(int planet) {
  return Remember(ShadBalaMemo::Ayana, planet, [&] {
    if (planet < 0 || planet > 26) return Numeric::NumberToFixed2AwayFromZero(0);
    const int side = DeclinationSide(planet);
    if (side == 0) return IsPlanet(planet) && planet == 1 ? QStringLiteral("60") : QStringLiteral("30");
    if (!IsPlanet(planet)) return Numeric::NumberToFixed2AwayFromZero(0);
    const double swing = DeclinationOfPlanet(planet) / kObliquity * 30;
    bool up = false;
    switch (planet) {
      case 2: up = true; break;
      case 6: case 7: up = side == 2; break;
      default: up = side == 1; break;
    }
    return Numeric::NumberToFixed2AwayFromZero(up ? 30 + swing : 30 - swing);
  });
}

// ---- Yuddha ----

std::optional<double> clsShadBala::BimbaPariman(int planet) {
  switch (planet) {
    case 2: return 6.6;
    case 3: return 16.6;
    case 4: return 9.4;
    case 5: return 190.4;
    case 6: return 158;
    default: return std::nullopt;
  }
}

double clsShadBala::DiscDiameter(int planet) { return BimbaPariman(planet).value_or(0); }

int clsShadBala::WarPartner(int planet) const {
  if (planet < 2 || planet > 6) return 0;
  int partner = 0;
  for (int other = 2; other <= 6; ++other) {
    // A hair of tolerance keeps a written 1.00 degree (10.3 and 11.3) inside the war.
    if (other != planet && std::fabs(Longitude(planet) - Longitude(other)) <= 1 + 1e-9) partner = other;
  }
  return partner;
}

double clsShadBala::WarSum(int planet) {
  return Number(SBPakshaBala(planet)) + Number(SBNataUnnataBala(planet)) + Number(SBTriBhagaBala(planet)) +
         Number(VarshaBala(planet)) + Number(MaasBala(planet)) + Number(SBVaraBala(planet)) +
         Number(SBHoraBala(planet)) + SBSthanaBala(planet) + Number(SBDikBala(planet));
}

QString clsShadBala::SBYuddhaBala(int, int planet) {
  if (!IsPlanet(planet)) {
    throw std::out_of_range("Yuddha bala is for planets 1 to 7, not " + std::to_string(planet));
  }
  return Remember(ShadBalaMemo::Yuddha, planet, [&] {
    const int partner = WarPartner(planet);
    if (partner == 0) return Numeric::NumberToFixed2AwayFromZero(0);
    const double share = std::fabs(WarSum(planet) - WarSum(partner)) / DiscDiameter(planet);
    const bool gains = Longitude(planet) < Longitude(partner);
    return Numeric::NumberToFixed2AwayFromZero(gains ? share : -share);
  });
}
