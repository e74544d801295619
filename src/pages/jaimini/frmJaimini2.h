// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/jaimini/JaiminiPage.h"

class Kundali;

// Topic 23 of the Horoscope report, "Jaimini Kundlis": nine charts of the birth, three rows
// of three: the Janma lagna chart, the drekkana by three methods, the navamsha by two, and
// the charts turned to the Arudha lagna, the Upapada lagna and the Karakamsha.
class frmJaimini2 : public JaiminiPage {
  Q_OBJECT

 public:
  explicit frmJaimini2(QWidget* parent = nullptr);

  static constexpr int kCharts = 9;

  QLabel* lblJMLagHead;
  Kundali* kunJMTrad;
  Kundali* kunJMDTrad;
  Kundali* kunJMDPari;
  Kundali* kunJMDSoma;
  Kundali* kunJMNavTrad;
  Kundali* kunJMNavKri;
  Kundali* kunJMAruda;
  Kundali* kunJMUpaPad;
  Kundali* kunJMKarak;
  QLabel* lblJMLagTrad;
  QLabel* lblJMDrekTrad;
  QLabel* lblJMDrekPra;
  QLabel* lblDrekSom;
  QLabel* lblJMNavTrad;
  QLabel* lblNavKri;
  QLabel* lblJMAruda;
  QLabel* lblJMUpaPad;
  QLabel* lblJMKarak;

  // The charts and their captions in page order, row by row.
  QList<Kundali*> Charts() const;
  QList<QLabel*> ChartCaptions() const;

 private:
  void Layout();
  void SetFonts();
  void ShowCharts();
  void SetColours();
  // The Arudha chart's caption: the lagnas page's row text.
  QString LagnaCaption(const char* head);
};
