// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "pages/common/ReportPage.h"

class PageLine;
class PageShape;
class QFrame;
class QLabel;
class clsPlanets;

// Topic 11 of the Horoscope report, "Ashtakvarga & Shodhan": four framed tables, one below
// the other. The first holds the nine unreduced Ashtakavarga tables with the Sarva total of
// the seven planets; the second and third the planets' tables after the Trikona and the
// Ekadhipatya reduction; the fourth each planet's Graha, Rasi and Shodhya pinda. Built once
// from the report's chart when it is loaded.
class frmAshtak : public ReportPage {
  Q_OBJECT

 public:
  explicit frmAshtak(QWidget* parent = nullptr);
  ~frmAshtak() override;

  // Rows of the first table, top to bottom.
  enum BindusRow { kSunRow, kMoonRow, kMarsRow, kMercuryRow, kJupiterRow, kVenusRow, kSaturnRow, kTotalRow, kRahuRow,
                   kLagnaRow };
  // The Total column of the first table, after the twelve signs.
  static constexpr int kTotalColumn = 12;

  // A table of signs: rows named on the left, columns headed in the band.
  struct SignTable {
    QFrame* frame = nullptr;
    QLabel* title = nullptr;
    PageShape* ground = nullptr;
    PageShape* band = nullptr;
    QList<PageLine*> rules;
    QList<QLabel*> rowNames;
    QList<QLabel*> columnHeads;
    QList<QList<QLabel*>> cells;  // by row, then column (sign - 1, or the Total column)
  };
  SignTable Bindus;       // table 1
  SignTable Trikona;      // table 2, rows Sun .. Saturn
  SignTable Ekadhipatya;  // table 3, rows Sun .. Saturn
  QLabel* lblAstHead;
  QLabel* lblTrikHead;
  QLabel* lblEkadhHead;

  // Table 4: columns Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn; the value cells by
  // chart body number (index body - 1), each in its body's column.
  QFrame* fraPindas;
  QLabel* lblShodhPindaHead;
  PageShape* shpPindaGround;
  PageShape* shpPindaBand;
  QList<PageLine*> PindaRules;
  QLabel* lblPindaHead;
  QLabel* lblGrahaHead;
  QLabel* lblRasiHead;
  QLabel* lblShodhyaHead;
  QList<QLabel*> lblShodhPl;  // column heads, left to right
  QList<QLabel*> lblGraha;
  QList<QLabel*> lblRasi;
  QList<QLabel*> lblShodhya;

 private:
  void Layout();
  void LayoutPindas();
  void Form_Load();
  void SetAshtakCaptions();
  void ComputeAshtakavargaTables();
  void SetAshtakColours();
  QList<QLabel*> ValueCells() const;

  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
};
