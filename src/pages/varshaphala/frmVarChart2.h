// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "pages/common/ReportPage.h"

class Kundali;
class QFrame;

// Harsha Bala, Upagraha, Etc. (Varshaphala topic 3): the Harsha bala of the seven planets
// with its four tests, the nine upagrahas reckoned from the annual Sun as a table and a
// chart, the five office-bearers of the year with their strengths, and the year lord with
// the Muntha.
class frmVarChart2 : public ReportPage {
  Q_OBJECT

 public:
  explicit frmVarChart2(QWidget* parent = nullptr);

  QFrame* fmHarsha;
  QLabel* lblSunNote;  // under the boxes: a year's date whose day is reckoned from 6:00 to 18:00
  QLabel* lblHarshaHead;
  QLabel* lblHBala1;
  QLabel* lblHBala2;
  QLabel* lblHBala3;
  QLabel* lblHBala4;
  QLabel* lblBalaHead;
  std::array<QLabel*, 7> lblPatPName{};
  std::array<QLabel*, 7> lblFBala{};
  std::array<QLabel*, 7> lblSBala{};
  std::array<QLabel*, 7> lblTBala{};
  std::array<QLabel*, 7> lblFoBala{};
  std::array<QLabel*, 7> lblHBala{};

  QFrame* fmUpagraha;
  QLabel* lblUpagHead;
  QLabel* lblUpaHead;
  QLabel* lblUpaSignHead;
  QLabel* lblUpaDegHead;
  QLabel* lblUpaNakHead;
  std::array<QLabel*, 9> lblUpaName{};
  std::array<QLabel*, 9> lblupaSign{};
  std::array<QLabel*, 9> lblUpaDeg{};
  std::array<QLabel*, 9> lblUpaNak{};
  QLabel* lblUpaKunHead;
  Kundali* kunSunUP;

  QFrame* fmPanch;
  QLabel* lblPanchHead;
  QLabel* lblLordSHead;
  QLabel* lblPLHead;
  QLabel* lblSTHead;
  QLabel* lblMLord;
  QLabel* lblJMLord;
  QLabel* lblVLLord;
  QLabel* lblTLLord;
  QLabel* lblDLLord;
  std::array<QLabel*, 5> lblPaPl{};
  std::array<QLabel*, 5> lblPaST{};

  QFrame* fmVarMuntha;
  QLabel* lblVarMuntha;
  QLabel* lblYLLord;
  QLabel* lblMuS;
  QLabel* lblMuH;
  QLabel* lblMuLoH;
  // 0 the year lord, 1 the Muntha sign, 4 its degrees after it, 2 the Muntha's house, 3 the
  // Muntha lord's house.
  std::array<QLabel*, 5> lblVarMun{};

 private:
  void Layout();
  void SetFontsAndCaptions();
  void FillHarsha();
  void FillUpagrahas();
  void FillPanchadhikari();
  void FillYearLordAndMuntha();
};
