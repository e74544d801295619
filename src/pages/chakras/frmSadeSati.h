// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <array>
#include <memory>
#include <vector>

#include "pages/common/ReportPage.h"
#include "transits/SadeSati.h"

class PageLine;
class PageShape;
class QLabel;
class clsPlanets;

// Shani Saade Saati (Horoscope topic 16): Saturn's passages through the 12th, 1st, 2nd, 4th
// and 8th signs from the natal Moon, the one running at birth first and each later one in
// date order, up to 30 rows of passage, sign, entry and exit dates and Paya, read from the
// Saturn entry file of the chart's ayanamsha.
class frmSadeSati : public ReportPage {
  Q_OBJECT

 public:
  explicit frmSadeSati(QWidget* parent = nullptr);
  ~frmSadeSati() override;

  // The passages listed, in the order of the rows.
  const std::vector<SadeSati::Row>& Rows() const { return listing_.rows; }

  QLabel* lblSadeSati;
  QLabel* lblNameHead;
  QLabel* lblRashiHead;
  QLabel* lblDTHEad;
  QLabel* lblExitDTHead;
  QLabel* lblPayaHead;
  std::array<QLabel*, SadeSati::kMaxRows> lblSadeNam{};
  std::array<QLabel*, SadeSati::kMaxRows> lblRashi{};
  std::array<QLabel*, SadeSati::kMaxRows> lblDT{};
  std::array<QLabel*, SadeSati::kMaxRows> lblExitDT{};
  std::array<QLabel*, SadeSati::kMaxRows> lblPaya{};
  // Below the table, when passages are listed: the clock the entry file's dates are on,
  // Indian Standard Time, whatever the birth's own zone.
  QLabel* lblDateZone;
  // Below that: the year the entry file's table ends in, when it ends before the 30 rows are
  // full; empty otherwise.
  QLabel* lblTableEnd;
  // The head band and the table's ground.
  PageShape* Shape2;
  PageShape* Shape1;
  QList<PageLine*> Rules;

 private:
  void Layout();
  void SetSadeSatiHeadings();
  void SetSadeSatiColours();
  void MakeSadeSati();
  void FillRows();
  void ShowDateZone();
  // Says what the listing found short or damaged in the entry file.
  void ShowFindings(const QString& path);
  QList<QLabel*> ColumnHeads() const;
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
  SadeSati::Listing listing_;
};
