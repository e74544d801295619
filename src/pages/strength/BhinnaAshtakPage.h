// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <array>
#include <memory>

#include "pages/common/ReportPage.h"

class PageLine;
class PageShape;
class QFrame;
class QLabel;
class clsPlanets;

// A Bhinna Ashtakavarga page: four tables, one per body, each with a row per contributor
// (Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon, Lagna) marking with "o" the signs that
// the contributor gives the body a bindu in, and "-" the others, over the signs and the
// houses they are from the Lagna and above the count of marks per sign. Built once from the
// report's chart when it is loaded. The two pages differ only in their four bodies.
class BhinnaAshtakPage : public ReportPage {
  Q_OBJECT

 public:
  static constexpr int kTables = 4;
  static constexpr int kContributorRows = 8;

  // One table's controls; signs count from 1 at index 0.
  struct Grid {
    QFrame* frame = nullptr;
    QLabel* heading = nullptr;
    PageShape* box = nullptr;                 // Shape1
    std::array<PageShape*, 2> bands{};        // Shape2: behind the Signs and the Houses rows
    QList<PageLine*> columnRules;
    PageLine* totalRule = nullptr;            // Line5
    QLabel* lblSignHead = nullptr;
    QLabel* lblHouseHead = nullptr;
    QLabel* lblTotal = nullptr;
    QList<QLabel*> signs;    // "1" .. "12"
    QList<QLabel*> houses;   // Roman numerals from the Lagna
    QList<QLabel*> totals;   // marks per sign
    QList<QLabel*> lblPlName;           // by contributor row
    QList<QList<QLabel*>> marks;        // by contributor row, then sign
  };

  // The contributor of row 1..8 as a chart body number.
  static int ContributorOfRow(int row);

  // Writes one contributor row of a table (0..3, row 1..8): "o" on each sign the flags give
  // a bindu counted from the reference sign, "-" elsewhere.
  void BhinnAshComp(const std::array<int, 12>& flags, int referenceSign, int table, int row);

  const Grid& GridAt(int table) const { return grids_[static_cast<std::size_t>(table)]; }
  int TableBody(int table) const { return bodies_[static_cast<std::size_t>(table)]; }

  QLabel* lblBAshtHead;
  QList<QFrame*> Frame1;
  // The four table headings, named as each page names them.
  QList<QLabel*> TableHeads;

 protected:
  // `bodies` are the tables' bodies in frame order, `headings` their heading labels' names.
  BhinnaAshtakPage(const QString& form, const QString& caption, const std::array<int, kTables>& bodies,
                   const std::array<const char*, kTables>& headings, QWidget* parent);

 private:
  void Layout(const std::array<const char*, kTables>& headings);
  void Form_Load();
  void SetBhinnaHeadings();
  void FillBhinnaTables();
  void SetContributorNames();
  void FillHouseNumbers();
  void SumBhinnaTotals();
  static int IsBeneficMark(const QLabel* cell);
  void SetBhinnaColours();

  clsPlanets& Chart() const;

  QByteArray form_;
  std::array<int, kTables> bodies_;
  std::array<Grid, kTables> grids_;
  std::array<int, 13> SignMarks{};  // the row being filled, by sign 1..12
  std::shared_ptr<clsPlanets> chart_;
};
