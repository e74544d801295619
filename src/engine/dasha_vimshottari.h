// SPDX-License-Identifier: GPL-3.0-or-later
// The Vimshottari dasha browser of the dashboard: one level of the dasha tree at a time,
// from the nine Mahadashas of the 120-year cycle down to the Prana dashas.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "platform/OleDate.h"

class clsPlanets;
class DashaTreeView;

// One period of the tree.
struct DashaPeriod {
  int Lord = 0;        // chart body number of the period's lord
  double Years = 0;    // its length in years
  OleDate StartDate;   // its start, zone date and time of the chart
  int TaraNum = 0;     // the lord's position 1..9 in the Vimshottari order
};

class clsDashaVimshottari {
 public:
  // The view must outlive the browser.
  explicit clsDashaVimshottari(DashaTreeView& view);

  // Shows the Mahadashas of a chart, the first being that of the Moon's nakshatra started
  // before birth by the part of it the Moon has already crossed. The chart must outlive the
  // browser (or the next call).
  void CalcDashaVimshottari(clsPlanets& chart);
  // Shows the nine sub-periods of the period at a label index 0..8, one level deeper.
  // Nothing happens at the deepest level (5, the Prana dashas), before a chart is given, or
  // for another index.
  void GoDeep(int index);
  // Shows the level above, with the lords chosen on the way down to it. Nothing happens at
  // level 1.
  void GoUp();

  // 1 Maha, 2 Antar, 3 Pratyantara, 4 Sookshma, 5 Prana; 0 before a chart is given.
  int DashaLevel() const { return static_cast<int>(levels_.size()); }
  // The nine periods shown; all empty before a chart is given.
  const std::array<DashaPeriod, 9>& Periods() const;

 private:
  struct Level {
    std::array<DashaPeriod, 9> periods;
    int chosen = -1;  // the index of the period opened to reach the next level
  };

  double SubPeriodYears(double parentYears, int lord) const;
  std::array<DashaPeriod, 9> BuildPeriods(int lord, int tara, OleDate start, double parentYears) const;
  void ShowPeriods();
  QString ShowPath() const;
  QString PeriodText(const DashaPeriod& period);

  DashaTreeView& view_;
  clsPlanets* chart_ = nullptr;
  // Level 1 first; the last one is shown.
  std::vector<Level> levels_;
};
