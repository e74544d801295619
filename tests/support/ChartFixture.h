// SPDX-License-Identifier: GPL-3.0-or-later
// Charts for tests, cast from given sidereal longitudes without the ephemeris: the Lagna
// and bodies as the test states them, houses divided as a calculation divides them (or
// given outright), and the panchanga numbers and varga table filled as a calculation
// fills them. Settings, messages and a small CNVT text table are the fixture's own.
//
//   ChartFixture f;
//   clsPlanets& chart = f.Cast(100.0, {{1, 10.0}, {7, 250.5}});  // Lagna, Sun, Moon
//   f.AddText("5", "Rashi", "Leo");
#pragma once

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/ChartPositions.h"
#include "engine/planets.h"
#include "platform/Database.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingMessageSink.h"

struct Birth;

class ChartFixture {
 public:
  // Bodies by chart number (1 Sun .. 12 Pluto) and sidereal longitude.
  using Bodies = std::initializer_list<std::pair<int, double>>;

  // The chart's birth record starts as 1 January 2000, 12:00, GMTDIFF 0, at 28 deg 37 min N,
  // 77 deg 13 min E; change it through Chart().Person() before casting.
  ChartFixture();

  clsPlanets& Chart() { return *chart_; }
  MemorySettingsStore& Settings() { return settings_; }
  RecordingMessageSink& Messages() { return messages_; }
  // The text database every chart of the fixture reads: one CNVT table, empty at first.
  Database& Texts() { return texts_; }
  void AddText(const QString& head, const QString& category, const QString& value);

  // Positions with the Lagna and the listed bodies; bodies not listed stand at 0.
  static ChartPositions Positions(double lagna, Bodies bodies);

  // Casts the fixture's chart and returns it.
  clsPlanets& Cast(const ChartPositions& positions);
  clsPlanets& Cast(double lagna, Bodies bodies) { return Cast(Positions(lagna, bodies)); }

  // A further chart sharing the fixture's settings, messages and texts, with the same
  // default birth record, cast from the positions.
  std::unique_ptr<clsPlanets> NewChart(const ChartPositions& positions);
  // The same with the birth record filled from the birth.
  std::unique_ptr<clsPlanets> NewChart(const ChartPositions& positions, const Birth& birth);

 private:
  std::unique_ptr<clsPlanets> MakeChart();

  MemorySettingsStore settings_;
  RecordingMessageSink messages_;
  Database texts_;
  std::unique_ptr<clsPlanets> chart_;
};
