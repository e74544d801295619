// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "pages/common/ReportPage.h"

class Kundali;
class QLabel;
class clsPlanets;

// Marriage topic "Planetary Positions & Lagna Kundali": the thirteen bodies of the boy's and
// the girl's birth charts side by side (sign, place within the sign, direct or retrograde),
// and the two Lagna charts below. Built once from the two charts when it is loaded.
class frmMarCover : public ReportPage {
  Q_OBJECT

 public:
  explicit frmMarCover(QWidget* parent = nullptr);
  ~frmMarCover() override;

  QLabel* lblBoyDataHead;
  QLabel* lblGalDataHead;
  PageShape* Shape1;
  PageShape* Shape2;
  QLabel* lblPlanetHead;
  QLabel* lblPRashiHead;
  QLabel* lblPDegHead;
  QLabel* lblDirHead;
  QLabel* lblPRashiHead2;
  QLabel* lblPDegHead2;
  QLabel* lblPDirHead2;
  // Row i of each column is body i: Lagna, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon,
  // Rahu, Ketu, Uranus, Neptune, Pluto.
  QList<QLabel*> lblPName;
  QList<QLabel*> lblBoyPRashi;
  QList<QLabel*> lblBoyDegrees;
  QList<QLabel*> lblBoyDir;
  QList<QLabel*> lblGalPRashi;
  QList<QLabel*> lblGalDegrees;
  QList<QLabel*> lblGalDir;
  QLabel* lblBoyKunHead;
  QLabel* lblGalKunHead;
  Kundali* kunBoy;
  Kundali* kunGal;

 private:
  void Layout();
  void Form_Load();
  void PutNames();
  void SetCaptions();
  void ChangeFont();
  void ChangeColor();
  void FillPlanetTable();
  void FillKundalis();
  QList<QLabel*> ColumnHeads() const;

  std::shared_ptr<clsPlanets> boy_;
  std::shared_ptr<clsPlanets> girl_;
};
