// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <functional>
#include <memory>

#include "pages/common/ReportPage.h"

class PageLine;
class PageShape;
class QLabel;
class ShadBalaSource;
class clsPlanets;

// Topic 17 of the Horoscope report, "Shad Bala": the six-fold strength of the seven planets
// in 31 rows (the parts of Sthana and Kaala bala, the six strengths and their total, the
// total in rupas, the parts of the required minimums obtained, the relative rank and the
// Ishta and Kashta phala). Built once, from the chart's strength model, when it is loaded.
class frmShadbala : public ReportPage {
  Q_OBJECT

 public:
  // Gives the strength model for the report's chart; the page keeps it for its life.
  using ModelFactory = std::function<std::shared_ptr<ShadBalaSource>(const clsPlanets&)>;

  // Without a factory the page reads the chart's model kept by the program's state, the
  // one the Quick View reads too.
  explicit frmShadbala(QWidget* parent = nullptr, ModelFactory factory = {});
  ~frmShadbala() override;

  // The value cell of a row 0..30 and a planet column 0 (Sun) .. 6 (Moon).
  QLabel* Cell(int row, int column) const;
  // The heading of a row 0..30.
  QLabel* RowHeading(int row) const;

  QLabel* lblShadHead;
  QLabel* lblSunNote;  // under the table: a date without sunrise or sunset
  PageShape* shpSDTop;
  PageShape* shpSDBack;
  QList<QLabel*> lblSDPla;   // the planets' column heads
  QList<QLabel*> lblBalaD;   // the headings of rows 0..19
  QLabel* lblTotShadBala;    // and of rows 20..30
  QLabel* lblSDRupaHead;
  QLabel* lblSDMinScore;
  QLabel* lblSthReq;
  QLabel* lblDigReq;
  QLabel* lblKalReq;
  QLabel* lblChtReq;
  QLabel* lblDrigReq;
  QLabel* lblRelReq;
  QLabel* lblIstReq;
  QLabel* lblKatReq;
  // The value cells of each planet, by row.
  QList<QLabel*> lblSunBala;
  QList<QLabel*> lblMercBala;
  QList<QLabel*> lblVenBala;
  QList<QLabel*> lblMarsBala;
  QList<QLabel*> lblJupBala;
  QList<QLabel*> lblSatBala;
  QList<QLabel*> lblMoonBala;
  QList<PageLine*> ColumnRules;
  QList<PageLine*> RowRules;

 private:
  void Layout();
  void Form_Load();
  void FillShadbalaTable();
  void ApplyShadbalaTexts();
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
  ModelFactory factory_;
  std::shared_ptr<ShadBalaSource> model_;
};
