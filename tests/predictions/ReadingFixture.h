// SPDX-License-Identifier: GPL-3.0-or-later
// Charts for the General Predictions readings: a FORTUNE table whose texts name their own
// keys, so a composed reading shows which keys it asked for, and findings that tests fix.
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

#include "predictions/FortuneText.h"
#include "predictions/ReadingFactors.h"
#include "support/ChartFixture.h"

// Adds the FORTUNE table to a fixture's text database.
inline void AddFortuneTable(ChartFixture& f) {
  f.Texts().Execute(QStringLiteral("CREATE TABLE FORTUNE (Head TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE, Val TEXT)"));
}

// A row whose text is its head.
inline void AddFortune(ChartFixture& f, const FortuneKey& key) {
  f.Texts().Execute(QStringLiteral("INSERT INTO FORTUNE (Head, Category, Val) VALUES (?, ?, ?)"),
                    {key.head, key.category, key.head});
}

// The "Item Not Found" boxes a fixture's charts have shown.
inline int NotFound(ChartFixture& f) {
  int n = 0;
  for (const auto& m : f.Messages().shown) n += m.text.startsWith(QStringLiteral("Item Not Found")) ? 1 : 0;
  return n;
}

// Findings fixed by the test; each counts how often it was asked.
struct FixedFactors : ReadingFactors {
  QString profession, wealth, marriage, travel;
  std::optional<int> lord11;
  int nakLord = 0;
  int cvp = 1;
  int cvlPos = 0;
  bool vidya = false;
  std::optional<int> budhAditya;
  QString mercAsht;
  QString eduLine;
  // The finding that throws when asked, by name.
  QString failing;
  int mercAshtCalls = 0;

  void MayFail(const char* name) const {
    if (failing == QLatin1String(name)) throw std::runtime_error(name);
  }
  QString FindProfession() override { MayFail("FindProfession"); return profession; }
  QString FindWealth() override { MayFail("FindWealth"); return wealth; }
  QString FindMarriage() override { MayFail("FindMarriage"); return marriage; }
  QString FindTravel() override { MayFail("FindTravel"); return travel; }
  std::optional<int> FindAscLord11Score(int) override { return lord11; }
  int FindNakLordScore(double, int) override { return nakLord; }
  int FindCVP(double) override { return cvp; }
  int CheckCVLPos(int, double) override { return cvlPos; }
  bool CheckVidyaYoga(int) override { return vidya; }
  std::optional<int> CheckBudhAdityaYoga() override { return budhAditya; }
  QString MercAsht(int) override {
    ++mercAshtCalls;
    return mercAsht;
  }
  QString FindEduLine(int) override { MayFail("FindEduLine"); return eduLine; }
};
