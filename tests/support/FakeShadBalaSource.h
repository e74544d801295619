// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <stdexcept>

#include "strengths/ShadBalaSource.h"

// A model of fixed answers: every text member gives "10.00" unless told otherwise, and one
// member can be made to fail for one planet.
class FakeShadBalaSource : public ShadBalaSource {
 public:
  QString uchcha = QStringLiteral("30.00");
  double sthana = 187.4;
  double chesta = 23.5;
  // Indexed by planet number, so slot 0 stays an empty string and planets run from 1 to 7: planet
  // 3 gets "330.00".
  std::array<QString, 8> totals{{{}, "390.00", "420.00", "330.00", "300.00", "390.00", "300.00", "360.00"}};
  QString ayana = QStringLiteral("30");
  // Holds the key a member passes to Check, not its method name: "maasa" makes MaasBala throw.
  // Null turns failures off. Only the pointer is kept, so the text must outlive the calls, as a
  // literal does.
  const char* failing = nullptr;  // the member that throws for `failingPlanet`
  int failingPlanet = 0;

  // Shares the key "sthana" with SBSthanaBala, so a failure set for it strikes both. Only option 1
  // reads `uchcha`.
  QString GetSubSthanaBala(int option, int p) override { return Check("sthana", p, option == 1 ? uchcha : Ten()); }
  QString DinaRatriBala(int p) override { return Check("dinaratri", p, QStringLiteral("15")); }
  double SBSthanaBala(int p) override { return Check("sthana", p, sthana); }
  QString SBDikBala(int p) override { return Check("dik", p, Ten()); }
  QString SBNataUnnataBala(int p) override { return Check("nata", p, Ten()); }
  QString SBPakshaBala(int p) override { return Check("paksha", p, Ten()); }
  QString SBTriBhagaBala(int p) override { return Check("tribhaga", p, Ten()); }
  QString VarshaBala(int p) override { return Check("varsha", p, Ten()); }
  QString MaasBala(int p) override { return Check("maasa", p, Ten()); }
  QString SBVaraBala(int p) override { return Check("vara", p, Ten()); }
  QString SBHoraBala(int p) override { return Check("hora", p, Ten()); }
  QString SBAyanaBala(int p) override { return Check("ayana", p, ayana); }
  QString SBYuddhaBala(int, int p) override { return Check("yuddha", p, Ten()); }
  QString SBKaalaBala(int p) override { return Check("kaala", p, QStringLiteral("112.00")); }
  double SBChestaBala(int p) override { return Check("chesta", p, chesta); }
  double SBNaisargikaBala(int p) override { return Check("naisargika", p, 51.43); }
  QString SBDrigBala(int p) override { return Check("drig", p, QStringLiteral("-5.25")); }
  // `at` runs before Check, so a planet above 7 throws std::out_of_range whatever `failing` says.
  QString TotalShadBala(int p) override { return Check("total", p, totals.at(p)); }

 private:
  static QString Ten() { return QStringLiteral("10.00"); }
  template <typename T>
  T Check(const char* member, int planet, T value) {
    // The null test comes first, as null means no failure. Wrapping both sides compares the
    // characters; bare pointers could differ for equal text.
    if (failing && QLatin1String(failing) == QLatin1String(member) && planet == failingPlanet) {
      throw std::runtime_error("no strength");
    }
    return value;
  }
};
