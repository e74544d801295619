// SPDX-License-Identifier: GPL-3.0-or-later
// The Jaimini tests' one door to the calculator's private rules, and a calculator over a
// fixture chart cast from the longitudes of the nine planets.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "jaimini/JaiminiSystem.h"
#include "support/ChartFixture.h"

class JaiminiTestPeer {
 public:
  static std::optional<int> SignStrengthScore(const clsJaiminiSystem& j, int a, int b, int c) {
    return j.SignStrengthScore(a, b, c);
  }
  static double SignScore(const clsJaiminiSystem& j, int sign) { return j.SignScore(sign); }
  static double PlanetRankWeight(const clsJaiminiSystem& j, int planet) { return j.PlanetRankWeight(planet); }
  static int StrongerLordOfAquarius(const clsJaiminiSystem& j) { return j.StrongerLordOfAquarius(); }
  static int StrongerLordOfScorpio(const clsJaiminiSystem& j) { return j.StrongerLordOfScorpio(); }
  static int StrongerPlanet(const clsJaiminiSystem& j, int a, int b) { return j.StrongerPlanet(a, b); }
  static int StrongestOfThreePlanets(const clsJaiminiSystem& j, int a, int b, int c) {
    return j.StrongestOfThreePlanets(a, b, c);
  }
  using Years = std::array<int, 13>;
  static const Years& CharaYearsRBNS(const clsJaiminiSystem& j) { return j.CharaYearsRBNS; }
  static const Years& CharaYearsNLKT(const clsJaiminiSystem& j) { return j.CharaYearsNLKT; }
  static const Years& CharaSequenceRBNS(const clsJaiminiSystem& j) { return j.CharaSequenceRBNS; }
  static const Years& CharaSequenceNLKT(const clsJaiminiSystem& j) { return j.CharaSequenceNLKT; }
  static clsJaiminiSystem::BhuktiTable& Bhukti(clsJaiminiSystem& j, bool first) {
    return first ? j.BhuktiRBNS : j.BhuktiNLKT;
  }
  static const auto& SSSPeriodsCD(const clsJaiminiSystem& j) { return j.SSSPeriodsCD; }
  static const auto& SSSPeriodsXD(const clsJaiminiSystem& j) { return j.SSSPeriodsXD; }
  static const auto& SSSPeriodsLD(const clsJaiminiSystem& j) { return j.SSSPeriodsLD; }
  static const clsJaiminiSystem::SignDashaTable& Sthira(const clsJaiminiSystem& j, int kind) {
    return kind == 1 ? j.SthiraTable1 : j.SthiraTable2;
  }
  static const std::array<int, 13>& Padas(const clsJaiminiSystem& j, int kind) {
    return kind == 1 ? j.PadaSignsPopular : j.PadaSignsConditional;
  }
  static const std::array<int, 10>& DrekkanaSigns(const clsJaiminiSystem& j) { return j.DrekkanaSigns; }
  // Stands in for the chart's day of birth, which a fixture chart cannot steer: the hours from
  // the sunrise that began it to the birth, and its length up to the next sunrise.
  static void SetBirthSpan(clsJaiminiSystem& j, double elapsed, double length) {
    j.GivenSpan = clsJaiminiSystem::SunriseSpan{elapsed, length};
  }
  static int VarnadaOf(int lagna, int hora) { return clsJaiminiSystem::VarnadaOf(lagna, hora); }
  using PlanetOrder = clsJaiminiSystem::PlanetOrder;
  using PlanetDashaTable = clsJaiminiSystem::PlanetDashaTable;
  static const PlanetOrder& SignOccupants(clsJaiminiSystem& j, int sign) {
    j.SetSignOccupants(sign);
    return j.SignOccupants;
  }
  static const PlanetOrder& PlanetSequence(clsJaiminiSystem& j, int start) {
    j.SetPlanetSequence(start);
    return j.PlanetSequence;
  }
  static const PlanetDashaTable& Karaka(clsJaiminiSystem& j, int kind) {
    j.SetSequenceKaraka(kind);
    return j.KarakaDasha;
  }
  static const PlanetDashaTable& UpaKaraka(clsJaiminiSystem& j, int kind) {
    j.SetSequenceUpaKaraka(kind);
    return j.UpaKarakaDasha;
  }
  static const PlanetDashaTable& Drekkana(clsJaiminiSystem& j, int method) {
    j.SetSequenceDrekkana(method);
    return j.DrekkanaDasha;
  }
  static const clsJaiminiSystem::SignDashaTable& Varnada(clsJaiminiSystem& j, int kind) {
    j.SetSequenceVarnada(kind);
    return j.VarnadaDasha;
  }
  static const PlanetDashaTable& Opposite(clsJaiminiSystem& j) {
    j.SetSequenceOppositeSigns();
    return j.OppositeSignsDasha;
  }
  static const PlanetDashaTable& ChParyayaDasha(clsJaiminiSystem& j) {
    j.SetSequenceChParyayaDasha();
    return j.ChParyayaDasha;
  }
  static const std::array<int, 10>& ChParyayaSigns(const clsJaiminiSystem& j) { return j.ChParyayaSigns; }
  static std::array<int, 13> ArudhaNavamshaSigns(int start) { return clsJaiminiSystem::ArudhaNavamshaSigns(start); }
  static int ArudhaNavamshaYears(int u, int n) { return clsJaiminiSystem::ArudhaNavamshaYears(u, n); }
  static int PairedYears(int c, int ps) { return clsJaiminiSystem::PairedYears(c, ps); }
  // How many builds of each getter's table have run.
  static int KarakaBuilds(const clsJaiminiSystem& j) { return j.KarakaBuilt.count; }
  static int DrekkanaBuilds(const clsJaiminiSystem& j) { return j.DrekkanaBuilt.count; }
  static int DrigBuilds(const clsJaiminiSystem& j) { return j.DrigBuilt.count; }
  static int MandookaBuilds(const clsJaiminiSystem& j) { return j.MandookaBuilt.count; }
  static const auto& Yogardha(clsJaiminiSystem& j, int kind) {
    j.SetSequenceYogardha(kind);
    return j.YogardhaTable;
  }
  using SignTable = clsJaiminiSystem::SignDashaTable;
  static const SignTable& Mandooka(clsJaiminiSystem& j, int kind) {
    j.SetSequenceMandooka(kind);
    return j.MandookaTable;
  }
  static int MandookaSignYears(clsJaiminiSystem& j, int sign) { return j.MandookaSignYears(sign); }
};

namespace jaimini_test {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;

// Sidereal longitudes of the Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon, Rahu, Ketu.
using Planets = std::array<double, 9>;

// A fixture chart and a calculator that reads it, made at the first cast.
class Sky {
 public:
  // Casts the chart; the outer planets stand at 0.
  clsJaiminiSystem& Cast(double lagna, const Planets& planets) {
    ChartPositions p = ChartFixture::Positions(lagna, {});
    for (std::size_t i = 0; i < planets.size(); ++i) p.bodies.at(i + 1) = planets.at(i);
    fixture_.Cast(p);
    return jaimini_ ? *jaimini_ : Renew();
  }
  // A new calculator over the chart as it stands.
  clsJaiminiSystem& Renew() {
    jaimini_ = std::make_unique<clsJaiminiSystem>([this]() -> const clsPlanets& { return fixture_.Chart(); });
    return *jaimini_;
  }
  ChartFixture& Fixture() { return fixture_; }
  clsJaiminiSystem& Jaimini() { return *jaimini_; }

 private:
  ChartFixture fixture_;
  std::unique_ptr<clsJaiminiSystem> jaimini_;
};

}  // namespace jaimini_test
