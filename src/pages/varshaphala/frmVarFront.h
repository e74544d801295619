// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "pages/common/AnnualChartPage.h"
#include "pages/common/ReportPage.h"

class Kundali;
class clsPlanets;
class QFrame;

// Varsha Phala Chart (Varshaphala topic 0): the annual chart of the chosen year beside the
// birth chart, the annual positions of the Lagna and twelve bodies, the Muntha, the year
// lord and the calendar year. The page casts the year itself and stays loaded across a
// change of year, which casts again and refreshes it in place.
class frmVarFront : public ReportPage, public AnnualChartPage {
  Q_OBJECT

 public:
  explicit frmVarFront(QWidget* parent = nullptr);

  bool MakeVarsha() override;
  void ShowVarsha() override;

  // The year-lord caption: the heading, the language's ":" and the lord's full name; with no
  // year lord (0) the heading and ":" alone.
  static QString VarsheshwarText(clsPlanets& chart, int lord);
  // The annual chart's moment as "27/07/1990 22:39:50", with the language's separators.
  static QString ReturnMomentText();

  QLabel* lblLagnaKunHead;
  QLabel* lblBirthKun;
  Kundali* kunVarsha;
  Kundali* kunBirth;
  QLabel* lblMuntha;
  QLabel* lblMunSignVal;
  QLabel* lblMunthaHouse;
  QLabel* lblMunHouseVal;
  QLabel* lblVarsheshWar;
  QLabel* lblNowYear;
  // The return's date and zone time to the second, under the year.
  QLabel* lblReturnMoment;

  // The planet table: Lagna (row 0) and bodies 1..12.
  QFrame* frmPlanetPos;
  QLabel* lblPlanetHead;
  QLabel* lblPNameHead;
  QLabel* lblPRashiHead;
  QLabel* lblPDegHead;
  QLabel* lblPNakHead;
  QLabel* lblPNakLHead;
  QLabel* lblPadaHead;
  QLabel* lblDirHead;
  QLabel* lblPStateHead;
  std::array<QLabel*, 13> lblPName{};
  std::array<QLabel*, 13> lblPRashi{};
  std::array<QLabel*, 13> lblDegrees{};
  std::array<QLabel*, 13> lblNaksh{};
  std::array<QLabel*, 13> lblNakL{};
  std::array<QLabel*, 13> lblPada{};
  std::array<QLabel*, 13> lblDir{};
  std::array<QLabel*, 13> lblState{};
  PageShape* Shape1;
  PageShape* Shape2;
  std::array<PageLine*, 7> Line7{};

 private:
  void Layout();
  void SetVarFrontCaptions();
  void SetVarFrontColours();
  void ClearYear();
  void KundTextPutter();
  void ShowMuntha();
  void ShowVarsheshwar();
  void FillVarshaPlanetTable();
  std::array<QLabel*, 8> ColumnHeads() const;
};
