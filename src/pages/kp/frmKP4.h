// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/kp/KPPage.h"

class Kundali;

// Topic 21 of the Horoscope report, "KP Kundlis": the ruling planets, the Pars Fortuna, the
// KP ayanamsa and the Vimshottari balance at birth, over the KP Lagna chart and the KP
// bhava chalit.
class frmKP4 : public KPPage {
  Q_OBJECT

 public:
  explicit frmKP4(QWidget* parent = nullptr);

  // The ruling planets table: row captions 0..9 and their values.
  QLabel* lblPlanetHead;
  QList<QLabel*> lblSubLord;
  QLabel* lblRulWeek;
  QLabel* lblAscSiLord;
  QLabel* lblAscNakLord;
  QLabel* lblAscSubLord;
  QLabel* lblMoonSignLord;
  QLabel* lblMoonNakLord;
  QLabel* lblMoonSubLord;
  QLabel* lblParsFort;
  QLabel* lblParsForVal;
  QLabel* lblKPAyan;
  QLabel* lblSunNote;  // under the charts: a date whose day is reckoned from 6:00 to 18:00
  QLabel* lblVimbal;
  QLabel* lblVimYear;
  QLabel* lblYearDesc;
  QLabel* lblVimMonth;
  QLabel* lblVimMonthDesc;
  QLabel* lblVimDay;
  QLabel* lblDayDesc;
  QList<PageShape*> Shape2;  // 0 the band, 1 and 2 the grounds of the two columns
  QList<PageLine*> Line7;    // 0 between the columns, 1 under the band

  // The charts.
  QLabel* lblKPLagKun;
  Kundali* kunKPLagna;
  QLabel* lblKPBhavChal;
  Kundali* kunKPBhav;

 private:
  void Layout();
  void FillCharts();
  void FillRulingPlanets();
  void SetFontsAndCaptions();
  void SetColours();
};
