// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of the main rule list share while they run on one chart. Private to the
// yoga engines.
#pragma once

#include <QString>
#include <cstddef>

#include "queries/ChartBodies.h"
#include "yogas/MainYogas.h"
#include "yogas/YogaFacts.h"

namespace CheckYogas {

using namespace ChartBodies;

// The place of a rule's keys in kMainYogaKeys: rules 1 to 71, the Raja-yoga rules 77 to 95
// (87 and 90 do not exist), and the Maha yoga as rule 96.
constexpr std::size_t MainKeyIndex(int rule) {
  if (rule <= 71) return static_cast<std::size_t>(rule - 1);
  if (rule <= 86) return static_cast<std::size_t>(rule - 6);
  if (rule <= 89) return static_cast<std::size_t>(rule - 7);
  return static_cast<std::size_t>(rule - 8);
}
inline constexpr int kMahaYogaRule = 96;

struct MainRun {
  const clsPlanets& chart;
  ChartFacts& f;
  QString& rajaYogaMarker;
  YogaSink& sink;

  void Report(int rule) const { sink.Report(kMainYogaKeys.at(MainKeyIndex(rule))); }
  int S(int body) const { return SignOf(chart, body); }
  // The sign of house h from the Lagna.
  int H(int h) const { return House(f.AscSign, h); }
  // The body stands in one of the houses counted from the Lagna.
  bool InHouse(int body, std::initializer_list<int> houses) const { return InHouses(S(body), f.AscSign, houses); }
};

// The sign is one of those listed.
inline bool OneOf(int sign, std::initializer_list<int> signs) {
  for (int s : signs) {
    if (sign == s) return true;
  }
  return false;
}

// Exalted or in one of its own signs, in the sign given.
bool Dignified(int body, int sign);

// Rules 1 to 27, Gajakeshari to Subhavasi.
void RunMainRulesI(MainRun& run);
// Rules 28 to 50, Sunapha to Srikanta.
void RunMainRulesII(MainRun& run);
// Rules 51 to 71, Srinath to Simhasan.
void RunMainRulesIII(MainRun& run);
// The lord's aspect on house 9 or 10 (`target`), tested only when the sign of the house the
// lord rules (`ruledHouse`) is a gate sign (Gemini, Leo, Scorpio, Sagittarius) for
// `onGateSigns`, or is none for its opposite; otherwise false.
bool GatedAspect(const MainRun& run, int lord, int target, int ruledHouse, bool onGateSigns);
// The four Raja-yoga classes, best first.
void RunRajaYogaChain(MainRun& run);
// An exchange of signs between the lords of two of houses 1, 2, 4, 5, 7, 9, 10 and 11.
void CheckMahaYoga(MainRun& run);

}  // namespace CheckYogas
