// SPDX-License-Identifier: GPL-3.0-or-later
#include "yogas/clsYoga.h"

#include <stdexcept>

#include "engine/Functions.h"
#include "engine/planets.h"
#include "yogas/MainRules.h"
#include "yogas/YogaFacts.h"
#include "yogas/library/TraitYogas.h"

using CheckYogas::InHouses;
using CheckYogas::kJupiter;
using CheckYogas::kKetu;
using CheckYogas::kMars;
using CheckYogas::kMercury;
using CheckYogas::kMoon;
using CheckYogas::kRahu;
using CheckYogas::kSaturn;
using CheckYogas::kSun;
using CheckYogas::kVenus;
using CheckYogas::OneOf;

namespace {

// The two lists hold the same numbers but are not interchangeable: this one counts houses from a
// reference sign, the next names the fixed signs Aries, Cancer, Libra and Capricorn.
constexpr std::initializer_list<int> kKendras = {1, 4, 7, 10};
constexpr std::initializer_list<int> kMovableSigns = {1, 4, 7, 10};

int W(int x) { return Functions::WrapSign(x); }

}  // namespace

clsYoga::clsYoga(const std::shared_ptr<clsPlanets>& chart) : chart_(chart) {}

// The rules reach the chart through here, so the slot is looked at again on each read. The
// reference is good only as long as that chart stays alive.
const clsPlanets& clsYoga::Chart() const {
  if (!chart_) throw std::logic_error("the yoga rules were read without a chart");
  return *chart_;
}

bool clsYoga::Rule(std::string_view name) const { return YogaLibrary::Read(Chart(), name); }

bool clsYoga::Rule(const YogaLibrary::LibraryRule& rule) const { return rule.holds(Chart()); }

bool clsYoga::CheckMriduAmsha(int body) const { return YogaLibrary::MriduAmsha(Chart(), body); }

void clsYoga::CheckAndPrintYoga(CheckYogas::YogaSink& sink) {
  // Each rule is read and reported in turn, so a failing one leaves the earlier reports.
  size_t test = 0;
  // The rule has already been read when this is entered. The index moves on whether or not it
  // holds, so each call below must stay at the place of its key in kReportedKeys; adding or moving
  // a rule needs the same change in the table.
  auto report = [&](bool holds) {
    if (holds) sink.Report(kReportedKeys[test]);
    ++test;
  };
  report(Parvat());
  report(Chapa());
  report(Shankha());
  report(Bheri());
  report(Gaja());
  report(KalaNidhi());
  report(AmsaAvtaar());
  report(Hari());
  report(Hara());
  report(Brahma());
  report(Matsya());
  report(Devendra());
  report(Mukuta());
  report(Jaya());
  report(Vidyut());
  report(Gandharva());
  // This second reading lands on index 16, BrahmaYoga; the first landed on index 9.
  report(Brahma());
  report(Indra());
  report(Ravi());
  report(Go());
  report(Trilochana());
  report(DurYoga());
  report(Daridra());
  report(SareerSoukhya());
  report(DehaPushti());
  report(Rogagrastha());
  report(SadaSanchar());
}

// ---- Helpers ----

int clsYoga::LordOfHouse(int h) const { return clsPlanets::SignLord(House(h)).value_or(0); }
int clsYoga::LagnaLord() const { return clsPlanets::SignLord(Chart().Sign(0)).value_or(0); }
int clsYoga::SecondLord() const { return LordOfHouse(2); }
int clsYoga::FourthLord() const { return LordOfHouse(4); }
int clsYoga::FifthLord() const { return clsPlanets::GetRashiLordNum(House(5)).value_or(0); }
int clsYoga::SixthLord() const { return LordOfHouse(6); }
int clsYoga::SeventhLord() const { return LordOfHouse(7); }
int clsYoga::EighthLord() const { return LordOfHouse(8); }
int clsYoga::NinthLord() const { return LordOfHouse(9); }
int clsYoga::TenthLord() const { return LordOfHouse(10); }
int clsYoga::EleventhLord() const { return LordOfHouse(11); }
int clsYoga::TwelfthLord() const { return LordOfHouse(12); }
int clsYoga::LagnaRashi() const { return Chart().Sign(0); }
int clsYoga::SunRashi() const { return Chart().Sign(kSun); }
int clsYoga::MercuryRashi() const { return Chart().Sign(kMercury); }
int clsYoga::VenusRashi() const { return Chart().Sign(kVenus); }
int clsYoga::MarsRashi() const { return Chart().Sign(kMars); }
int clsYoga::JupiterRashi() const { return Chart().Sign(kJupiter); }
int clsYoga::SaturnRashi() const { return Chart().Sign(kSaturn); }
int clsYoga::MoonRashi() const { return Chart().Sign(kMoon); }
int clsYoga::RahuRashi() const { return Chart().Sign(kRahu); }
int clsYoga::KetuRashi() const { return Chart().Sign(kKetu); }

int clsYoga::House(int h) const { return W(LagnaRashi() + h - 1); }
int clsYoga::SignOf(int body) const { return Chart().GetSign(body); }

// One of the three is enough, and only directional strength depends on the Lagna.
bool clsYoga::StrongInSign(int body) const {
  const int sign = SignOf(body);
  return clsPlanets::CheckIfExalted(body, sign) || clsPlanets::CheckOwnHouse(body, sign) ||
         clsPlanets::CheckDigBala(body, sign, LagnaRashi());
}

// ---- Rules ----

bool clsYoga::Parvat() const {
  // The benefics in kendras or in 6 and 8, and no malefic in 6 or 8.
  const int lagna = LagnaRashi();
  for (int sign : {JupiterRashi(), VenusRashi(), MercuryRashi(), MoonRashi()}) {
    if (!InHouses(sign, lagna, {1, 4, 7, 10, 6, 8})) return false;
  }
  // Malefics are barred from 6 and 8 alone; one standing in a kendra beside the benefics does no
  // harm to the rule.
  for (int sign : {SunRashi(), MarsRashi(), SaturnRashi(), RahuRashi(), KetuRashi()}) {
    if (InHouses(sign, lagna, {6, 8})) return false;
  }
  return true;
}

// The fourth and tenth lords exchange houses while the Lagna lord is exalted. For an Aries Lagna
// that is Mars and the Moon in Capricorn with Saturn in Cancer.
bool clsYoga::Chapa() const {
  const int lord = LagnaLord();
  return clsPlanets::CheckIfExalted(lord, SignOf(lord)) && SignOf(FourthLord()) == House(10) &&
         SignOf(TenthLord()) == House(4);
}

// The kendras are counted from the sixth lord's sign, not from the Lagna. The relation is mutual,
// so counting from the fifth lord would give the same answer.
bool clsYoga::Shankha() const {
  return StrongInSign(LagnaLord()) && InHouses(SignOf(FifthLord()), SignOf(SixthLord()), kKendras);
}

bool clsYoga::Bheri() const {
  // Kendras counted from the Lagna lord's sign.
  const int lord = SignOf(LagnaLord());
  return StrongInSign(NinthLord()) && InHouses(VenusRashi(), lord, kKendras) && InHouses(JupiterRashi(), lord, kKendras);
}

bool clsYoga::Gaja() const {
  if (SignOf(SeventhLord()) != House(11) || MoonRashi() != House(11)) return false;
  // The eleventh lord where its aspect falls on house 11.
  const int lord = EleventhLord();
  const int sign = SignOf(lord);
  const int lagna = LagnaRashi();
  // Each list holds the houses whose aspect reaches 11. Mars aspects the 4th, 7th and 8th from
  // itself, so it reaches 11 from 8, 5 and 4; the default is the plain 7th aspect, from house 5.
  switch (lord) {
    case kMars: return InHouses(sign, lagna, {4, 5, 8});
    case kJupiter: return InHouses(sign, lagna, {3, 5, 7});
    case kSaturn: return InHouses(sign, lagna, {2, 5, 9});
    default: return sign == House(5);
  }
}

// Jupiter is tested twice, by fixed sign (Taurus, Gemini, Virgo or Libra) and by house from the
// Lagna. Mercury or Venus must then share its sign or stand opposite: for Jupiter in 7, the
// opposite is 13, wrapped to 1.
bool clsYoga::KalaNidhi() const {
  const int jupiter = JupiterRashi();
  auto withOrOpposite = [jupiter](int sign) { return sign == jupiter || sign == W(jupiter + 6); };
  return OneOf(jupiter, {2, 3, 6, 7}) && InHouses(jupiter, LagnaRashi(), {2, 5, 9}) &&
         (withOrOpposite(MercuryRashi()) || withOrOpposite(VenusRashi()));
}

// All four tests use fixed signs, so no house is counted here. Sign 7 is Libra, where Saturn is
// exalted.
bool clsYoga::AmsaAvtaar() const {
  return OneOf(LagnaRashi(), kMovableSigns) && SaturnRashi() == 7 && OneOf(VenusRashi(), kMovableSigns) &&
         OneOf(JupiterRashi(), kMovableSigns);
}

int clsYoga::CountInHouses(std::initializer_list<int> signs, int referenceSign, std::initializer_list<int> houses) {
  // Without this reset the count of the previous counting rule would carry over. Signs are counted
  // per entry, so two bodies in one sign add two.
  YogaCount = 0;
  for (int sign : signs) {
    if (InHouses(sign, referenceSign, houses)) ++YogaCount;
  }
  return YogaCount;
}

// The bodies may share a sign here, unlike in Hara and Brahma: Jupiter and Venus together in the
// 8th already make two.
bool clsYoga::Hari() {
  // Two of the benefics in the 8th or 12th sign from the second lord.
  return CountInHouses({JupiterRashi(), MercuryRashi(), VenusRashi(), MoonRashi()}, SignOf(SecondLord()), {8, 12}) >= 2;
}

bool clsYoga::Hara() {
  const int jupiter = JupiterRashi();
  const int mercury = MercuryRashi();
  const int moon = MoonRashi();
  // With three different signs and three houses to fill, a count of 3 means that each of the 4th,
  // 8th and 9th from the seventh lord holds exactly one of the bodies.
  if (mercury == moon || jupiter == mercury || moon == jupiter) return false;
  return CountInHouses({jupiter, mercury, moon}, SignOf(SeventhLord()), {4, 9, 8}) >= 3;
}

// A Lagna lord that is itself the Sun, Venus or Mars stands in house 1 from its own sign, so the
// count stops at 2 and the rule cannot hold, as with a Leo Lagna.
bool clsYoga::Brahma() {
  const int sun = SunRashi();
  const int venus = VenusRashi();
  const int mars = MarsRashi();
  if (venus == mars || sun == venus || mars == sun) return false;
  return CountInHouses({sun, venus, mars}, SignOf(LagnaLord()), {4, 10, 11}) >= 3;
}

bool clsYoga::Matsya() const {
  const int sun = SunRashi();
  const int mars = MarsRashi();
  const int saturn = SaturnRashi();
  const int lagna = LagnaRashi();
  // Because the three signs must differ, the loop below passes only when houses 1, 5 and 9 hold
  // one of these bodies each.
  if (mars == saturn || sun == mars || sun == saturn) return false;
  for (int sign : {sun, mars, saturn}) {
    if (!InHouses(sign, lagna, {1, 5, 9})) return false;
  }
  return (InHouses(RahuRashi(), lagna, {4, 8}) || InHouses(KetuRashi(), lagna, {4, 8})) &&
         OneOf(House(5), {JupiterRashi(), VenusRashi(), MoonRashi()});
}

// For a fixed-sign Lagna, two exchanges must hold together: the lords of 1 and 11, and the lords
// of 2 and 10.
bool clsYoga::Devendra() const {
  const int lagna = LagnaRashi();
  return OneOf(lagna, {2, 5, 8, 11}) && SignOf(LagnaLord()) == House(11) && SignOf(EleventhLord()) == lagna &&
         SignOf(SecondLord()) == House(10) && SignOf(TenthLord()) == House(2);
}

// Adding 8 gives the ninth sign, the start being counted as the first. With the ninth lord in 3,
// Jupiter must be in 11 and one of the three benefics in 19, wrapped to 7.
bool clsYoga::Mukuta() const {
  const int jupiter = JupiterRashi();
  return jupiter == W(SignOf(NinthLord()) + 8) && SaturnRashi() == House(10) &&
         OneOf(W(jupiter + 8), {MercuryRashi(), MoonRashi(), VenusRashi()});
}

// For a Leo Lagna this asks for Saturn in Aries and Venus in Pisces.
bool clsYoga::Jaya() const {
  const int sixth = SixthLord();
  const int tenth = TenthLord();
  return clsPlanets::CheckIfDebi(sixth, SignOf(sixth)) && clsPlanets::CheckIfExalted(tenth, SignOf(tenth));
}

// The kendras are counted from the Lagna lord's sign. When Venus is itself the eleventh lord, as
// for Cancer and Sagittarius, one placement meets both kendra tests.
bool clsYoga::Vidyut() const {
  const int eleventh = EleventhLord();
  const int lord = SignOf(LagnaLord());
  return clsPlanets::CheckIfExalted(eleventh, SignOf(eleventh)) && InHouses(SignOf(eleventh), lord, kKendras) &&
         InHouses(VenusRashi(), lord, kKendras);
}

// The tenth lord must be in Jupiter's sign; when Jupiter rules the tenth, as for Gemini and
// Pisces, that last test is met by itself.
bool clsYoga::Gandharva() const {
  const int tenth = SignOf(TenthLord());
  return MoonRashi() == House(9) && Chart().CheckIfStrong(kSun, SignOf(kSun)) &&
         InHouses(tenth, LagnaRashi(), {3, 7, 11}) && tenth == JupiterRashi();
}

// The fifth and eleventh lords exchange houses with the Moon in the fifth. For a Virgo Lagna the
// Moon is the eleventh lord, so its test adds nothing.
bool clsYoga::Indra() const {
  return SignOf(FifthLord()) == House(11) && SignOf(EleventhLord()) == House(5) && MoonRashi() == House(5);
}

bool clsYoga::Ravi() const {
  return SunRashi() == House(10) && SignOf(TenthLord()) == House(3) && SaturnRashi() == House(3);
}

bool clsYoga::Go() const {
  // Whole-degree bounds, open at both ends: the Moon's window stops at 253, short of the end
  // of Mula.
  const double moon = CheckYogas::Longitude(Chart(), kMoon);
  // The second lord must be strictly inside Sagittarius, 240 to 270; a longitude of exactly 240
  // belongs to that sign but fails here.
  const double second = CheckYogas::Longitude(Chart(), SecondLord());
  const int lord = LagnaLord();
  return moon > 240 && moon < 253 && second > 240 && second < 270 && clsPlanets::CheckIfExalted(lord, SignOf(lord));
}

// Only the Moon and Mars must be apart; either of them may share the Sun's sign, which counts as
// house 1.
bool clsYoga::Trilochana() const {
  const int sun = SunRashi();
  const int moon = MoonRashi();
  const int mars = MarsRashi();
  return moon != mars && InHouses(moon, sun, {1, 5, 9}) && InHouses(mars, sun, {1, 5, 9});
}

// House 1 is not accepted, so a Lagna lord standing in the Lagna fails the rule.
bool clsYoga::SareerSoukhya() const {
  const int lagna = LagnaRashi();
  return InHouses(SignOf(LagnaLord()), lagna, {4, 10, 7}) && InHouses(JupiterRashi(), lagna, {4, 10, 7}) &&
         InHouses(VenusRashi(), lagna, {4, 10, 7});
}

bool clsYoga::DurYoga() const { return InHouses(SignOf(TenthLord()), LagnaRashi(), {6, 8, 12}); }

bool clsYoga::Daridra() const { return InHouses(SignOf(EleventhLord()), LagnaRashi(), {6, 8, 12}); }

// Both alternatives count from the Lagna lord's sign. When Jupiter is the Lagna lord it is in
// house 1 from itself, which leaves only the benefic opposite.
bool clsYoga::DehaPushti() const {
  const int lord = SignOf(LagnaLord());
  return OneOf(lord, kMovableSigns) &&
         (InHouses(JupiterRashi(), lord, {5, 9, 7}) || OneOf(W(lord + 6), {VenusRashi(), MoonRashi(), MercuryRashi()}));
}

bool clsYoga::Rogagrastha() const {
  // The further alternatives (the Lagna lord debilitated, or in a kendra or trine) cannot hold
  // while it stands in the Lagna.
  const int lagna = LagnaRashi();
  // A Lagna lord that also rules 6, 8 or 12 meets the second half alone: for Aries, Mars rules 1
  // and 8, so Mars in Aries is enough.
  return SignOf(LagnaLord()) == lagna &&
         (SignOf(SixthLord()) == lagna || SignOf(EighthLord()) == lagna || SignOf(TwelfthLord()) == lagna);
}

bool clsYoga::SadaSanchar() const {
  // Either the Lagna lord's sign or the sign of that sign's lord must be movable. A Lagna lord in
  // Taurus fails the first test, but the rule still holds if Venus is in Cancer.
  const int lord = SignOf(LagnaLord());
  const int dispositor = SignOf(clsPlanets::FindRashiLordNo(lord).value_or(0));
  return OneOf(lord, kMovableSigns) || OneOf(dispositor, kMovableSigns);
}
