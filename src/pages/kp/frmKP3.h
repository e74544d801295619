// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <array>

#include "pages/kp/KPPage.h"

// Topic 20 of the Horoscope report, "KP Significations contd...": the houses each planet
// (Sun to Ketu) signifies, graded by strength, and for each KP cusp its sub lord with the
// houses that sub lord signifies, graded the same way.
class frmKP3 : public KPPage {
  Q_OBJECT

 public:
  explicit frmKP3(QWidget* parent = nullptr);

  // The planet table, rows by planet 1..9.
  QLabel* lblPlanetHead;
  QLabel* lblPNameHead;
  QLabel* lblVStrongHead;
  QLabel* lblStrongHead;
  QLabel* lblModHead;
  QLabel* lblWeakHead;
  QList<QLabel*> lblPName;
  QList<QLabel*> lblVeryStrong;
  QList<QLabel*> lblStrong;
  QList<QLabel*> lblMode;
  QList<QLabel*> lblWeak;
  // The sub-lord table, rows by cusp 1..12.
  QLabel* lblSubLordSigHead;
  QLabel* lblHouseHead;
  QLabel* lblSubHead;
  QLabel* lblVStrong2Head;
  QLabel* lblStrong2Head;
  QLabel* lblMod2Head;
  QLabel* lblWeak2Head;
  QList<QLabel*> lblPNameS;
  QList<QLabel*> lblSubLord;
  QList<QLabel*> lblVStrongS;
  QList<QLabel*> lblStrongS;
  QList<QLabel*> lblModS;
  QList<QLabel*> lblWeakS;

  std::array<Table, 2> Shape1;  // the planet table (0) and the sub-lord table (1); bands are Shape2

 private:
  void Layout();
  void FillPlanets();
  void FillSubLords();
  void SetFontsAndHeadings();
  void SetColours();
  QList<QLabel*> ColumnHeadings() const;
};
