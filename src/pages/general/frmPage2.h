// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "pages/common/ReportPage.h"

class Kundali;
class PageLine;
class PageShape;
class QFrame;
class QLabel;
class clsPlanets;

// Topic 2 of the Horoscope report, "Lagna & Planet Positions": a table of the Lagna and the
// twelve bodies (sign, degree in the sign, nakshatra and its lord, pada, direction of motion
// and dignity) and, under it, a large Lagna chart. Built once from the report's chart when
// it is loaded.
class frmPage2 : public ReportPage {
  Q_OBJECT

 public:
  explicit frmPage2(QWidget* parent = nullptr);
  ~frmPage2() override;

  // The table.
  QFrame* frmPlanetPos;
  QLabel* lblPlanetHead;
  PageShape* Shape1;  // the table's ground
  PageShape* Shape2;  // the band behind the column headings
  QList<PageLine*> Line7;  // the column rules, 0..6
  QLabel* lblPNameHead;
  QLabel* lblPRashiHead;
  QLabel* lblPDegHead;
  QLabel* lblPNakHead;
  QLabel* lblPNakLHead;
  QLabel* lblPadaHead;
  QLabel* lblDirHead;
  QLabel* lblPStateHead;
  // The cells, by body 0..12.
  QList<QLabel*> lblPName;
  QList<QLabel*> lblPRashi;
  QList<QLabel*> lblDegrees;
  QList<QLabel*> lblNaksh;
  QList<QLabel*> lblNakL;
  QList<QLabel*> lblPada;
  QList<QLabel*> lblDir;
  QList<QLabel*> lblState;

  // The chart.
  QFrame* frmLagnaKun;
  QLabel* lblLagnaKunHead;
  Kundali* kunLagna;

 private:
  void Layout();
  void Form_Load();
  void ShowPersonName();
  void SetPositionHeadings();
  void SetPositionFonts();
  void FillPositionRows();
  void FillLagnaKundli();
  void SetPositionColours();
  QList<QLabel*> ColumnHeadings() const;

  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
};
