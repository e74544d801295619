// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/kp/KPPage.h"

// Topic 19 of the Horoscope report, "KP Significations": for each house, the planets that
// signify it graded by strength, and the same planets by the four tests (the cusp's sign
// lord, the occupants, planets in a star of the sign lord, planets in a star of an
// occupant). Rows are houses I to XII.
class frmKP2 : public KPPage {
  Q_OBJECT

 public:
  explicit frmKP2(QWidget* parent = nullptr);

  QLabel* lblKPSigHead;
  // The strength table.
  QLabel* lblPlanetHead;
  QLabel* lblPNameHead;
  QLabel* lblVeryStrongHead;
  QLabel* lblStrongHead;
  QLabel* lblModHead;
  QLabel* lblWeakHead;
  QList<QLabel*> lblPName;  // 0..11 this table's row labels, 12..23 the test table's
  QList<QLabel*> lblVeryStrong;
  QList<QLabel*> lblStrong;
  QList<QLabel*> lblMode;
  QList<QLabel*> lblWeak;
  // The test table.
  QLabel* lblPLHead2;
  QLabel* lblHouseHead;
  QLabel* lblAHead;
  QLabel* lblBHead;
  QLabel* lblCHead;
  QLabel* lblDHead;
  QList<QLabel*> lblPlCuspLord;
  QList<QLabel*> lblPLHoOc;
  QList<QLabel*> lblPlSiCu;
  QList<QLabel*> lblPLSTHoC;
  QLabel* lblHeadsIndex;

  Table strengths;  // Shape1 ground, Shape2 band
  Table tests;      // Shape4 ground, Shape3 band

 private:
  void Layout();
  void FillStrengths();
  void FillTests();
  void SetFontsAndHeadings();
  void SetColours();
  // A list too long for its cell is set smaller.
  QList<QLabel*> ColumnHeadings() const;
};
