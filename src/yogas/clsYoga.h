// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "yogas/YogaSink.h"
#include "yogas/library/RuleRegistry.h"

class clsPlanets;

// The yoga rules of the reported set: each a truth about the chart it reads, worked out
// afresh at every reading. The object keeps no chart: it is given the slot that holds the
// report's chart and reads whatever chart is in it, so one object serves every chart of the
// run. Its one piece of state is the count of the three counting rules, which each sets
// afresh.
class clsYoga {
 public:
  // Every reported rule has one key for its heading and its text, in the order of the tests;
  // Brahma is tested twice, as "Brahma" and as "BrahmaYoga".
  static constexpr std::array<CheckYogas::YogaKeys, 27> kReportedKeys = {{
      {"Parvata", "Parvata"},
      {"Chapa", "Chapa"},
      {"Shankha", "Shankha"},
      {"Bheri", "Bheri"},
      {"Gaja", "Gaja"},
      {"KalaNidhi", "KalaNidhi"},
      {"Amsavtaar", "Amsavtaar"},
      {"Hari", "Hari"},
      {"Hara", "Hara"},
      {"Brahma", "Brahma"},
      {"Matsya", "Matsya"},
      {"Devendra", "Devendra"},
      {"Mukuta", "Mukuta"},
      {"Jaya", "Jaya"},
      {"Vidyut", "Vidyut"},
      {"Gandharva", "Gandharva"},
      {"BrahmaYoga", "BrahmaYoga"},
      {"Indra", "Indra"},
      {"Ravi", "Ravi"},
      {"Go", "Go"},
      {"Trilochana", "Trilochana"},
      {"DurYoga", "DurYoga"},
      {"Daridra", "Daridra"},
      {"SareeraSoukhya", "SareeraSoukhya"},
      {"DehaPushti", "DehaPushti"},
      {"RogaGrastha", "RogaGrastha"},
      {"SadaSanchar", "SadaSanchar"},
  }};

  // The slot must outlive the object; it may be empty until a rule is read.
  explicit clsYoga(const std::shared_ptr<clsPlanets>& chart);

  // Tests the reported rules in order and reports each one that holds. An empty slot throws
  // std::logic_error.
  void CheckAndPrintYoga(CheckYogas::YogaSink& sink);

  // A rule of the library, on the chart in the slot. An empty slot throws std::logic_error,
  // a name no group holds std::invalid_argument.
  bool Rule(std::string_view name) const;
  bool Rule(const YogaLibrary::LibraryRule& rule) const;
  // Whether the body stands in the mild band of its sign; a number that is no body throws
  // std::out_of_range.
  bool CheckMriduAmsha(int body) const;

  // The reported rules.
  bool Parvat() const;
  bool Chapa() const;
  bool Shankha() const;
  bool Bheri() const;
  bool Gaja() const;
  bool KalaNidhi() const;
  bool AmsaAvtaar() const;
  bool Hari();
  bool Hara();
  bool Brahma();
  bool Matsya() const;
  bool Devendra() const;
  bool Mukuta() const;
  bool Jaya() const;
  bool Vidyut() const;
  bool Gandharva() const;
  bool Indra() const;
  bool Ravi() const;
  bool Go() const;
  bool Trilochana() const;
  bool SareerSoukhya() const;
  bool DurYoga() const;
  bool Daridra() const;
  bool DehaPushti() const;
  bool Rogagrastha() const;
  bool SadaSanchar() const;

 private:
  const clsPlanets& Chart() const;

  // Lords of the houses (bodies 1..7; 0 where a sign has none). There is none for house 3.
  int LagnaLord() const;
  int SecondLord() const;
  int FourthLord() const;
  int FifthLord() const;
  int SixthLord() const;
  int SeventhLord() const;
  int EighthLord() const;
  int NinthLord() const;
  int TenthLord() const;
  int EleventhLord() const;
  int TwelfthLord() const;
  // Signs of the Lagna and the bodies.
  int LagnaRashi() const;
  int SunRashi() const;
  int MercuryRashi() const;
  int VenusRashi() const;
  int MarsRashi() const;
  int JupiterRashi() const;
  int SaturnRashi() const;
  int MoonRashi() const;
  int RahuRashi() const;
  int KetuRashi() const;

  // The lord of house h counted from the Lagna's sign.
  int LordOfHouse(int h) const;
  // The sign of house h, and the sign a body (or a lord) stands in.
  int House(int h) const;
  int SignOf(int body) const;
  // Exalted, in an own sign, or with directional strength from the Lagna.
  bool StrongInSign(int body) const;
  // How many of the signs stand in the houses counted from the reference sign; the count is
  // kept in YogaCount.
  int CountInHouses(std::initializer_list<int> signs, int referenceSign, std::initializer_list<int> houses);

  const std::shared_ptr<clsPlanets>& chart_;
  int YogaCount = 0;
};
