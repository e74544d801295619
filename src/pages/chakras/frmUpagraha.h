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

// Upagrahas & Minor Planets (Horoscope topic 8): the nine upagrahas reckoned from the Sun,
// and the eight of the day twice, by the Parashari and by the Kalidasa rule, each row with
// the upagraha's sign, degrees, lord, nakshatra and pada.
class frmUpagraha : public ReportPage {
  Q_OBJECT

 public:
  explicit frmUpagraha(QWidget* parent = nullptr);
  ~frmUpagraha() override;

  // The three tables: Sun-based, then the day-based ones by the two rules.
  QFrame* fraSun;
  QFrame* fraDayPara;
  QFrame* fraDayKali;
  QLabel* lblSunUpaHead;
  QLabel* lblDayUpaParaHead;
  QLabel* lblDayUpaKaliHead;
  QLabel* lblSunNote;  // under the tables: a date without sunrise or sunset
  // Column heads of each table: name, lord, sign, degrees, nakshatra, pada.
  std::array<std::array<QLabel*, 6>, 3> ColumnHeads{};
  // Sun-based rows: row k shows upagraha k + 1.
  std::array<QLabel*, 9> lblUpaName{};
  std::array<QLabel*, 9> lblupaLord{};
  std::array<QLabel*, 9> lblupaSign{};
  std::array<QLabel*, 9> lblUpaDeg{};
  std::array<QLabel*, 9> lblUpaNak{};
  std::array<QLabel*, 9> lblUpaPada{};
  // Day-based rows: row k (0..7) the Parashari table, row 8 + k the Kalidasa one, both
  // showing upagraha k + 10.
  std::array<QLabel*, 16> lblDUpaName{};
  std::array<QLabel*, 16> lblDLord{};
  std::array<QLabel*, 16> lblDUpaSign{};
  std::array<QLabel*, 16> lblDDegree{};
  std::array<QLabel*, 16> lblDUpaNak{};
  std::array<QLabel*, 16> lblDUpaPada{};
  // Head bands (Shape2, Shape4, Shape6) and grounds (Shape1, Shape3, Shape7) of the tables.
  std::array<PageShape*, 3> Bands{};
  std::array<PageShape*, 3> Grounds{};
  QList<PageLine*> Rules;

 private:
  void Layout();
  void SetUpagrahaHeadings();
  void FillSunUpagrahas();
  void FillDayUpagrahas();
  void SetUpagrahaColours();
  // Sign, degrees, lord, nakshatra and pada of day-based upagraha n into row `row`.
  void FillDayRow(int row, int n);
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
};
