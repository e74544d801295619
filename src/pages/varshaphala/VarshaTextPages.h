// SPDX-License-Identifier: GPL-3.0-or-later
// The three prediction pages of the annual chart, each a page of running text built once
// when it loads: the Mudda periods of the year, the Muntha, year lord and annual Lagna, and
// the nine grahas in the houses of the annual chart. Their texts come from table VPHALA by
// the keys of VarshaTextKeys.
#pragma once

#include "pages/common/TextReportPage.h"

class clsPlanets;

// Varshaphala Predictions (Varshaphala topic 6): the nine Mudda periods of the year, each
// with its lord, its dates, the lord's house in the annual chart and the text for it.
class frmVarshaText : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmVarshaText(QWidget* parent = nullptr);

 private:
  void VarshaPredict();
  void DisplayText(int position, const QString& from, const QString& to);
};

// Chart Predictions (Varshaphala topic 7): the results of the Muntha, of the year lord and
// of the annual Lagna.
class frmVarChartTxt : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmVarChartTxt(QWidget* parent = nullptr);

 private:
  void PrintMunthaResults();
  void PrintVarsheshResults();
  void PrintVarshaLagnaResults();
};

// Planet Predictions (Varshaphala topic 8): each of the nine grahas in its house of the
// annual chart.
class frmVarPlHText : public TextReportPage {
  Q_OBJECT

 public:
  explicit frmVarPlHText(QWidget* parent = nullptr);

 private:
  void PrintPlanetHouseResults();
};
