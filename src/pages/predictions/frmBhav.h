// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "pages/common/ReportPage.h"

class Kundali;
class PageShape;
class QLabel;
class clsPlanets;

// Horoscope topic "Bhava Table & Chalit Chakra": the sign and position of the beginning and
// the middle of each of the twelve bhavas, and under the table two charts, the Bhava Chalit
// chart and the chart counted from the Moon's sign. Built once from the chart when it is
// loaded.
class frmBhav : public ReportPage {
  Q_OBJECT

 public:
  explicit frmBhav(QWidget* parent = nullptr);
  ~frmBhav() override;

  QLabel* lblBhavHead;
  QLabel* lblBhav;
  QLabel* lblBhavBegin;
  QLabel* lblMidBhav;
  // Row k is bhava k + 1.
  std::array<QLabel*, 12> lblNo{};
  std::array<QLabel*, 12> lblBhavBegName{};
  std::array<QLabel*, 12> lblBhavBegDeg{};
  std::array<QLabel*, 12> lblBhavMidName{};
  std::array<QLabel*, 12> lblBhavMidDeg{};
  QLabel* lblBChalitHead;
  QLabel* lblChanKunHead;
  Kundali* kunChalit;
  Kundali* kunChandra;
  PageShape* Shape1;  // the table's ground
  PageShape* Shape2;  // the band behind the column heads

 protected:
  // Lays the page out, and loads it when asked; a page that changes a step loads itself.
  frmBhav(QWidget* parent, bool load);
  // The page's steps, each run on its own while the page loads.
  virtual void SetBhavCaptions();
  virtual void SetBhavColours();
  virtual void FillBhavTable();
  virtual void DrawBhavKundlis();
  void Form_Load();

 private:
  void Layout();
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
  int lagnaSign_ = 0;
};
