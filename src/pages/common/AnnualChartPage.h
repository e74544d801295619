// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Varshaphala charts page, which also casts the annual chart of the chosen year.
class AnnualChartPage {
 public:
  virtual ~AnnualChartPage() = default;
  // Casts the annual chart of the year VarshaYearOffset names into VarshaChart and refreshes
  // the page with it. False when the year could not be cast (the cast has said why).
  virtual bool MakeVarsha() = 0;
  // Refreshes the page from the annual chart cast last, without casting.
  virtual void ShowVarsha() = 0;
};
