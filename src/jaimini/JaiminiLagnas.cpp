// SPDX-License-Identifier: GPL-3.0-or-later
// The special lagnas of the Jaimini school: those counted from the time of birth (Hora,
// Bhava, Ghatika, Pranapada, Ayur), from the Lagna and the Moon (Varnada, Shree, Indu, Tara,
// Nakshatra, Tripravana), the two planet pickers, and the Yogada grade the Divya and Sphuta
// Yoga lagnas rest on.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "jaimini/JaiminiSystem.h"
#include "platform/Numeric.h"

namespace {

// Derives the special lagnas from the birth moment, the Lagna, the Moon and other chart positions.
// The time-based ones start from a sunrise span, given or taken from the chart, that is turned
// into ghatikas; some use a kept value and others compute it afresh. Varnada combines the Lagna
// sign with a Hora lagna, and the house Varnadas must be built before they are read. The Divya and
// Sphuta Yoga lagnas add the longitude of a planet picked by its Yogada grade, which rests on the
// aspect tests further down.
constexpr double kNakshatraSpan = 360.0 / 27.0;

int LordOf(int sign) { return clsPlanets::SignLord(sign).value_or(0); }

// Cuts toward zero, so -0.5 gives 0 and not -1.
int Fix(double x) { return static_cast<int>(std::trunc(x)); }

bool IsOdd(int sign) { return Functions::OddOrEven(sign) == 1; }

// The sign of a longitude; a full circle is Aries again, never a thirteenth sign.
int SignOfLongitude(double longitude) { return Fix(Functions::WrapLongitude(longitude) / 30.0) + 1; }

// Ties of the Upakaraka distance, Saturn 6 lowest up to Jupiter 5 highest; 0 for others.
constexpr std::array<int, 8> kUpaKarakaRanks{0, 38, 40, 41, 37, 42, 36, 39};
constexpr std::array<int, 8> kInduKalas{0, 30, 8, 12, 6, 10, 1, 16};

// This list and the next share out bodies 1 to 9 without overlap, so the two counts for a sign add
// up to the bodies standing in it.
constexpr std::array<int, 4> kBenefics{2, 3, 5, 7};
constexpr std::array<int, 5> kMalefics{1, 4, 6, 8, 9};

}  // namespace

// ---- Times of day ----

int clsJaiminiSystem::MinToDec(double hoursMinutes) {
  const double hours = std::trunc(hoursMinutes);
  // The digits after the point are minutes, not a fraction of an hour: 6.30 gives 6 * 60 + 30 =
  // 390.
  return Numeric::ToInt32(hours * 60.0 + (hoursMinutes - hours) * 100.0);
}

double clsJaiminiSystem::GhatikaQuotient(const SunriseSpan& span) {
  // The whole span counts as 60 ghatikas: 6 hours elapsed out of 24 give 15. A length of zero or
  // less falls back to 24 and avoids a division by zero.
  const double length = span.length > 0 ? span.length : 24.0;
  return 60.0 * span.elapsed / length;
}

int clsJaiminiSystem::SavayavaCount(double elapsed, double length) {
  const double twelfth = (length > 0 ? length : 24.0) / 12.0;
  // Numbers the twelfths from 1: with 5 hours gone of 12, a twelfth is 1 hour and the result is 6.
  return Fix(elapsed / twelfth) + 1;
}

clsJaiminiSystem::SunriseSpan clsJaiminiSystem::BirthSpan() const {
  // A span set by hand takes precedence over the chart's own birth day.
  if (GivenSpan) return *GivenSpan;
  // The moments themselves, never the clock's minute: a birth seconds before sunrise
  // belongs to the day before, as it does on every other page.
  const clsPlanets::DayOfBirth& d = Chart().BirthDay();
  return {d.birth - d.sunrise, d.nextSunrise - d.sunrise};
}

double clsJaiminiSystem::GhatikasNow() { return GhatikaQuotient(BirthSpan()); }

double clsJaiminiSystem::BirthGhatika() {
  // Zero marks a value not yet computed, so a true zero is simply worked out again. Once a
  // non-zero value is kept it is returned even if the span has since changed; GhatikasNow reads
  // the span afresh.
  if (BirthGhatikaCache != 0.0) return BirthGhatikaCache;
  BirthGhatikaCache = GhatikasNow();
  return BirthGhatikaCache;
}

// ---- Lagnas from the time of birth ----

int clsJaiminiSystem::HoraLagna(int kind) {
  const int lagna = Chart().Sign(0);
  switch (kind) {
    case 1: {
      // One sign passes every 2.5 ghatikas: 11 ghatikas give 4.4, so 4 signs on. The count runs
      // from the Sun's sign for an odd Lagna and from the Lagna itself for an even one.
      const int a = Fix(BirthGhatika() / 2.5);
      return Functions::WrapSign((IsOdd(lagna) ? Chart().Sign(1) : lagna) + a);
    }
    case 2: return SignOfLongitude(2.0 * Chart().LysPlnt(0));
    case 3: {
      // The day or night that holds the birth, on the unrounded sunrise and sunset.
      const clsPlanets::DayOfBirth& d = Chart().BirthDay();
      const int a = SavayavaCount(d.birth - d.start, d.length);
      return IsOdd(lagna) ? Functions::WrapSign(lagna + a) : Functions::WrapSign(13 - a);
    }
    // An unknown kind gives 0, which VarnadaOf accepts and treats as an even sign.
    default: return 0;
  }
}

int clsJaiminiSystem::BhavaLagna() {
  const int lagna = Chart().Sign(0);
  // The same rule as Hora kind 1 at half the pace: 11 ghatikas give 2.2, so 2 signs.
  const int a = Fix(BirthGhatika() / 5.0);
  return Functions::WrapSign((IsOdd(lagna) ? Chart().Sign(1) : lagna) + a);
}

double clsJaiminiSystem::PranapadaLongi() {
  // Four signs pass in each ghatika, so 2 ghatikas make 8 signs, or 240 degrees, to be added to
  // the Sun.
  const double p = 30.0 * Functions::WrapSign(4.0 * GhatikasNow());
  const double sun = Chart().LysPlnt(1);
  switch (ConstClsOfSigns(1)) {
    case 1: return Functions::WrapDegrees(sun + p);
    case 2: return Functions::WrapDegrees(sun + p + 240.0);
    default: return Functions::WrapDegrees(sun + p + 120.0);
  }
}

int clsJaiminiSystem::PranaPadaSign() { return SignOfLongitude(PranapadaLongi()); }

double clsJaiminiSystem::GhatikaLagnaLongi() {
  // Counts from the start of the Lagna's sign, one sign a ghatika: Lagna 4 and 5 ghatikas give 90
  // + 150 = 240 degrees, which is sign 9.
  return Functions::WrapDegrees(30.0 * (Chart().Sign(0) - 1) + 30.0 * Functions::WrapSign(GhatikasNow()));
}

// A longitude of a full 360 would come out as 13 and is held at 12, whereas SignOfLongitude turns
// a full circle into Aries.
int clsJaiminiSystem::GhatikaLagnaSign() { return std::min(Fix(GhatikaLagnaLongi() / 30.0) + 1, 12); }

int clsJaiminiSystem::AyurLagna() { return Functions::WrapSign(Chart().NavamshSign(7) + Fix(BirthGhatika() / 5.0)); }

int clsJaiminiSystem::SapadaGhatikaLagna() {
  const double q = BirthGhatika() / 5.0;
  // Uses only the part of the current five ghatikas already gone, in quarters: 13 ghatikas give
  // 2.6, and 0.6 / 0.25 = 2.4 moves 2 signs on from the Moon's navamsha.
  return Functions::WrapSign(Chart().NavamshSign(7) + Fix((q - Fix(q)) / 0.25));
}

// ---- Varnada ----

int clsJaiminiSystem::VarnadaOf(int lagna, int hora) {
  // Even signs are counted from Pisces backward; the two counts are then added or set
  // against each other by their parities. A Hora lagna of 0 counts as even.
  const auto counted = [](int sign) { return IsOdd(sign) ? sign : 13 - sign; };
  const int l = counted(lagna);
  const int h = counted(hora);
  const bool lagnaOdd = IsOdd(lagna);
  const bool horaOdd = IsOdd(hora);
  // Lagna 3 with Hora 5 gives 8; 3 with 4 gives 3 against 9, so 6. An even Lagna has its result
  // turned back by 13: 4 with 6 gives 9 + 7 = 16, wrapped to 4, then 9; 4 with 5 gives 9 - 5 = 4,
  // then also 9.
  if (lagnaOdd && horaOdd) return Functions::WrapSign(lagna + hora);
  if (lagnaOdd) return Functions::WrapSign(std::abs(l - h));
  if (!horaOdd) return 13 - Functions::WrapSign(l + h);
  return 13 - Functions::WrapSign(std::abs(l - h));
}

int clsJaiminiSystem::VarnadaLagnaSign(int kind) { return VarnadaOf(Chart().Sign(0), HoraLagna(kind)); }

void clsJaiminiSystem::SetHouseVarnadas() {
  const int lagna = Chart().Sign(0);
  const int hora = HoraLagna(2);
  for (int i = 1; i <= 11; ++i) {
    // Lagna and Hora move on together, one sign per house. Index i stands for house i + 1, and
    // index 0 is the Varnada lagna itself.
    HouseVarnadas.at(static_cast<std::size_t>(i)) = VarnadaOf(Functions::WrapSign(lagna + i), Functions::WrapSign(hora + i));
  }
  HouseVarnadas.at(0) = VarnadaLagnaSign(2);
}

// Reads what SetHouseVarnadas stored, so that must be called first.
int clsJaiminiSystem::HouseVarnada(int i) const { return HouseVarnadas.at(static_cast<std::size_t>(i)); }

// ---- Lagnas from the Lagna and the Moon ----

int clsJaiminiSystem::TripravanaLagna() const {
  return SignOfLongitude(2.0 * Chart().LysPlnt(0) + Chart().LysPlnt(7));
}

QString clsJaiminiSystem::ResOfTrpLagna() const {
  const int sign = TripravanaLagna();
  const int benefics = CountPltInSignMB(sign, 1);
  const int malefics = CountPltInSignMB(sign, 2);
  const bool aspected = JAspByMalefic(sign);
  QString text;
  if (Chart().Sign(8) == sign && benefics == 0) {
    text = QStringLiteral("You are to remain careful as you may have danger from water.");
  }
  const auto add = [&text](const char* sentence) { text += u'\t' + QString::fromLatin1(sentence); };
  // These tests can overlap or all fail. One malefic with an aspect and no benefic adds both the
  // problems and the setback sentence, two malefics without an aspect add only the setback, and
  // benefics mixed with malefics add nothing. Each added sentence starts with a tab.
  if (malefics == 0 && benefics >= 2 && !aspected) add("You are likely to become very rich.");
  if (malefics == 0 && benefics >= 1 && aspected) add("You are likely to become fairly rich.");
  if (benefics == 0 && (malefics == 1 || aspected)) add("You are likely to have some financial problems.");
  if (benefics == 0 && (malefics >= 2 || (malefics >= 1 && aspected))) {
    add("You are likely to face a financial setback and may have to pass through a period of crises.");
  }
  return text;
}

int clsJaiminiSystem::Swamsha() const { return Chart().NavamshSign(0); }

namespace {

// How far the Moon has gone into its nakshatra, in degrees.
double MoonIntoNakshatra(const clsPlanets& chart) {
  // With the Moon at 100 degrees in the 8th nakshatra, 7 spans or 93.33 are taken off, leaving
  // 6.67.
  return chart.LysPlnt(7) - (chart.NakOf(7) - 1) * kNakshatraSpan;
}

}  // namespace

double clsJaiminiSystem::ShreeLagnaLongi() const {
  // Multiplying by 27 stretches one nakshatra over the full circle: 6.67 degrees, half of it, add
  // 180 to the Lagna.
  return Functions::WrapDegrees(Chart().LysPlnt(0) + 27.0 * MoonIntoNakshatra(Chart()));
}

int clsJaiminiSystem::ShreeLagna() const { return SignOfLongitude(ShreeLagnaLongi()); }

int clsJaiminiSystem::InduKalaValue(int planet) {
  return planet >= 1 && planet <= 7 ? kInduKalas.at(static_cast<std::size_t>(planet)) : 0;
}

int clsJaiminiSystem::InduLagna() const {
  const int moon = Chart().Sign(7);
  const int fromLagna = LordOf(Functions::WrapSign(Chart().Sign(0) + 8));
  const int fromMoon = LordOf(Functions::WrapSign(moon + 8));
  // The lords of the 9th signs from the Lagna and from the Moon give the two values. With 30 and 8
  // the sum 38 wraps to 2, and as the Moon's sign counts as the first, the result is one sign
  // further.
  const int d = Functions::WrapSign(InduKalaValue(fromLagna) + InduKalaValue(fromMoon));
  return Functions::WrapSign(moon + d - 1);
}

int clsJaiminiSystem::TaraLagna() const {
  // 10/9 of a degree is a twelfth of a nakshatra, so 5 degrees give 4.5 and move 4 signs on from
  // the Lagna.
  return Functions::WrapSign(Chart().Sign(0) + Fix(MoonIntoNakshatra(Chart()) / (10.0 / 9.0)));
}

int clsJaiminiSystem::NakshatraLagna() const {
  const int f = Fix(12.0 * MoonIntoNakshatra(Chart()) / kNakshatraSpan);
  const bool ketu = clsPlanets::NakLordNum(Chart().NakOf(7)).value_or(0) == 9;
  // The same twelfths as in TaraLagna, but counted backward when the lord of the Moon's nakshatra
  // is planet 9.
  return Functions::WrapSign(Chart().Sign(0) + (ketu ? -f : f));
}

int clsJaiminiSystem::PakaLagna() const { return Chart().Sign(Chart().PlanetSignLord(0)); }

// ---- Planet pickers ----

int clsJaiminiSystem::UpaKarakaRank(int a, int b) {
  const auto rank = [](int p) { return p >= 1 && p <= 7 ? kUpaKarakaRanks.at(static_cast<std::size_t>(p)) : 0; };
  // On equal ranks a is kept. A result of 0, the value before a planet is chosen, ranks below
  // every planet from 1 to 7.
  return rank(b) > rank(a) ? b : a;
}

int clsJaiminiSystem::UpaKarakaGraha() const {
  const int lagna = Chart().Sign(0);
  double best = 0.0;
  int result = 0;
  for (int p = 1; p <= 7; ++p) {
    const int house = Functions::WrapSign(Chart().Sign(p) - lagna + 1);
    // Houses 1 to 6 are measured from the Lagna midpoint and houses 7 to 12 from the 7th. The
    // planet farthest ahead of its reference point wins, so with the 7th at 190 a planet at 230
    // scores 40.
    const double reference = Chart().BhavMid(house <= 6 ? 0 : 6);
    const double distance = Functions::WrapDegrees(Chart().LysPlnt(p) - reference);
    if (distance > best) {
      best = distance;
      result = p;
    } else if (distance == best) {
      result = UpaKarakaRank(result, p);
    }
  }
  return result;
}

int clsJaiminiSystem::SubhaPatiGraha() const { return LordOf(Chart().Sign(7)); }

int clsJaiminiSystem::YogadaPlanet() {
  for (int p = 1; p <= 9; ++p) {
    const int grade = GetYogada(p);
    // Takes the first planet with a grade, not the one with the best grade, so the order of the
    // loop matters. Without one, the lord of the Moon's sign is used.
    if (grade >= 1 && grade <= 5) return p;
  }
  return SubhaPatiGraha();
}

double clsJaiminiSystem::DivyaLagnaLongi() {
  return Functions::WrapDegrees(Chart().LysPlnt(0) + Chart().LysPlnt(YogadaPlanet()));
}

int clsJaiminiSystem::DivyaLagnaSign() { return SignOfLongitude(DivyaLagnaLongi()); }

double clsJaiminiSystem::SphutaYogaLagnaLongi() {
  const int lord = LordOf(Chart().Sign(0));
  // The sum is wrapped before it is halved, so the result stays within the first half circle: 300
  // + 100 = 400 wraps to 40 and gives 20.
  return Functions::WrapDegrees(Chart().LysPlnt(lord) + Chart().LysPlnt(YogadaPlanet())) / 2.0;
}

int clsJaiminiSystem::SphutaYogaLagnaSign() { return SignOfLongitude(SphutaYogaLagnaLongi()); }

// ---- Aspects between bodies and the Yogada grade ----

int clsJaiminiSystem::CountPltInSignMB(int sign, int kind) const {
  int count = 0;
  // Generic because the two lists have different lengths and so different types.
  const auto tally = [&](const auto& planets) {
    for (int p : planets) count += Chart().Sign(p) == sign ? 1 : 0;
  };
  if (kind == 1) {
    tally(kBenefics);
  } else {
    tally(kMalefics);
  }
  return count;
}

// Tells whether a body's sign aspects a target sign. A longitude other than 0.0 replaces the
// target body, so 0.0 means use the target and cannot stand for the start of Aries.
bool clsJaiminiSystem::IfPlanetJAspects(int target, int aspecting, double longitude) const {
  if (aspecting < 0 || aspecting > 12) return false;
  int targetSign = 0;
  if (longitude != 0.0) {
    targetSign = SignOfLongitude(longitude);
  } else if (target >= 0 && target <= 12) {
    targetSign = Chart().Sign(target);
  }
  return SignAspects(Chart().Sign(aspecting), targetSign);
}

bool clsJaiminiSystem::IfDrekPlanetJAspects(int target, int aspecting) {
  // Sex value 1 selects drekkana kind 2, other values kind 3; both signs must be taken with the
  // same kind.
  const int kind = Chart().Person().SexValue() == 1 ? 2 : 3;
  const int targetSign = JmnDrkSign(target, kind);
  return SignAspects(JmnDrkSign(aspecting, kind), targetSign);
}

bool clsJaiminiSystem::IfNavPlanetJAspects(int target, int aspecting) const {
  return SignAspects(JaiminiNavamshSign(aspecting), JaiminiNavamshSign(target));
}

int clsJaiminiSystem::GetYogada(int planet) {
  const int moonLord = SubhaPatiGraha();
  const bool lagna = IfPlanetJAspects(0, planet, 0.0);
  const bool seventh = IfPlanetJAspects(0, planet, Chart().BhavMid(6));
  const bool drekkana = IfDrekPlanetJAspects(0, planet);
  const bool navamsha = IfNavPlanetJAspects(0, planet);
  // The checks run from the highest grade down. An aspect on the Lagna in all three charts gives
  // 1, and the sign chart with one of the other two gives 2.
  if (lagna && drekkana && navamsha) return 1;
  if (lagna && (drekkana || navamsha)) return 2;
  const bool lordOnLagna = IfPlanetJAspects(0, moonLord, 0.0);
  // The lord of the Moon's sign aspects both Lagna and Moon, which gives 3 whichever planet was
  // asked about.
  if (lordOnLagna && IfPlanetJAspects(7, moonLord, 0.0)) return 3;
  if (lagna) return seventh ? 3 : 4;
  // This grade too depends on the Moon's lord and not on the planet, so when that lord aspects the
  // Lagna every planet has some grade, and YogadaPlanet stops at planet 1.
  return lordOnLagna ? 5 : 0;
}

QString clsJaiminiSystem::YogadaStrength(int grade) {
  switch (grade) {
    case 1: return QStringLiteral("Poorna Vali");
    case 2: return QStringLiteral("Tripad Vali");
    case 3: return QStringLiteral("Ardha Vali");
    case 4: return QStringLiteral("Sadharana");
    case 5: return QStringLiteral("Kevala");
    default: return QStringLiteral("None");
  }
}
