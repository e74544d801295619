// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <array>
#include <memory>

#include "pages/common/ReportPage.h"
#include "texts/LookupKey.h"

class PageLine;
class PageShape;
class QLabel;
class clsPlanets;

// Karakas, Avasthas & Navtara (Horoscope topic 14): three tables one above the other, the
// karakas of the nine grahas, their states in six avastha schemes and the Nav Tara chakra
// of the birth nakshatra. Arrays of a graha table hold body b at index b - 1.
class frmKaraka : public ReportPage {
  Q_OBJECT

 public:
  explicit frmKaraka(QWidget* parent = nullptr);
  ~frmKaraka() override;

  // The language's mark for a cell that no rule fills.
  const QString& NoneText() const { return noneText_; }

  QLabel* lblKaraka;
  QLabel* lblSthiraHead;
  QLabel* lblSaptaHead;
  QLabel* lblAshtaHead;
  std::array<QLabel*, 9> lblPlanets{};
  std::array<QLabel*, 9> lblSthira{};
  std::array<QLabel*, 9> lblSapta{};
  std::array<QLabel*, 9> lblAshta{};

  QLabel* lblPlAvasthaHead;
  QLabel* lblAva3Head;
  QLabel* lblAva5Head;
  QLabel* lblAva6Head;
  QLabel* lblAva9Head;
  QLabel* lblAva10Head;
  QLabel* lblAva12Head;
  std::array<QLabel*, 9> lblPlanetAva{};
  std::array<QLabel*, 9> lblAva3{};
  std::array<QLabel*, 9> lblAva5{};
  std::array<QLabel*, 9> lblAva6{};
  std::array<QLabel*, 9> lblAva9{};
  std::array<QLabel*, 9> lblAva10{};
  std::array<QLabel*, 9> lblAva12{};

  QLabel* lblNavTaraHead;
  // Tara t (0..8) of cycle c (0..2) at index t + 9c.
  std::array<QLabel*, 9> lblTaraHead{};
  std::array<QLabel*, 27> lblNav{};
  QLabel* lblSunNote;  // under the tables: a date without sunrise or sunset

  // Head bands and table grounds: karakas, avasthas, Nav Tara.
  std::array<PageShape*, 3> Bands{};
  std::array<PageShape*, 3> Grounds{};
  QList<PageLine*> Rules;

 private:
  void Layout();
  void SetKarakaHeadings();
  void SetKarakaColours();
  void FillKarakas();
  void FillNavTara();
  void ShowSunNote();
  void FillAvasthas();
  QList<QLabel*> ColumnHeads() const;
  clsPlanets& Chart() const;
  QString Text(const LookupKey& head, const char* category) const;

  std::shared_ptr<clsPlanets> chart_;
  QString noneText_;
};
