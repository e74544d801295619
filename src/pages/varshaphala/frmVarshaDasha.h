// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "pages/common/ReportPage.h"
#include "varshaphala/VarshaDashas.h"

class QFrame;

// Varshaphala Dashas (Varshaphala topic 1): the year of the annual chart divided three ways,
// each table starting on the return's date and ending on the natal birthday: the Patyayini
// dasha of the Lagna and seven planets, the Mudda Yogini dasha and the Mudda Vimshottari
// dasha.
class frmVarshaDasha : public ReportPage {
  Q_OBJECT

 public:
  explicit frmVarshaDasha(QWidget* parent = nullptr);

  QFrame* fmPatyayni;
  QFrame* fmYogini;
  QFrame* fmVimshottari;
  QLabel* lblPatHead;
  QLabel* lblYogHead;
  QLabel* lblVimHead;
  QLabel* lblPatPnameHead;
  QLabel* lblPatDurHead;
  QLabel* lblPatFromHead;
  QLabel* lblPatToHead;
  QLabel* lblPatDigHead;
  QLabel* lblYogDashaHead;
  QLabel* lblYogLordHead;
  QLabel* lblYogDuraHead;
  QLabel* lblYogFromHead;
  QLabel* lblYogToHead;
  QLabel* lblVimPlHead;
  QLabel* lblVimDurHead;
  QLabel* lblVimFromHead;
  QLabel* lblVimToHead;
  QLabel* lblVimPLDigHead;
  // Rows 0..7 (0..8 for the Vimshottari); a duration array holds the row's whole days at i
  // and the "Days" (for one day "Day") word at 15 - i (17 - i).
  std::array<QLabel*, 8> lblPatPName{};
  std::array<QLabel*, 16> lblPatDuration{};
  std::array<QLabel*, 8> lblPatFrom{};
  std::array<QLabel*, 8> lblPatTo{};
  std::array<QLabel*, 8> lblPatDig{};
  std::array<QLabel*, 8> lblYogDasha{};
  std::array<QLabel*, 8> lblPYogPName{};
  std::array<QLabel*, 16> lblYogDuration{};
  std::array<QLabel*, 8> lblYogFrom{};
  std::array<QLabel*, 8> lblYogTo{};
  std::array<QLabel*, 9> lblVimDasha{};
  std::array<QLabel*, 18> lblVimDur{};
  std::array<QLabel*, 9> lblVimFrom{};
  std::array<QLabel*, 9> lblVimTo{};
  std::array<QLabel*, 9> lblVimDig{};
  // Head bands (Patyayini, Yogini, Vimshottari) and table bodies.
  PageShape* Shape2;
  PageShape* Shape4;
  PageShape* Shape7;
  PageShape* Shape1;
  PageShape* Shape3;
  PageShape* Shape6;

 private:
  void Layout();
  void SetFontsAndTitles();
  void FillPatyayini();
  void FillYogini();
  void FillVimshottari();
  void SetColours();
  // The word after a row's whole days: the one-day word for 1, else the many-days word.
  QString DaysWord(int days) const;
  // One row's days, their word, and its two dates.
  void ShowPeriod(const VarshaDashas::Period& period, QLabel* days, QLabel* word, QLabel* from, QLabel* to) const;

  QString dayWord_;
  QString daysWord_;
};
