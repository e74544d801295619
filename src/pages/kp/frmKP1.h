// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/kp/KPPage.h"

// Topic 18 of the Horoscope report, "KP Longitudes": the Lagna and the twelve bodies in the
// Krishnamurti ayanamsa with sign, degree, nakshatra, sign, star and sub lords, motion and
// dignity; the Pars Fortuna; and the twelve KP cusps with their lords and the span of each
// house. Built once from the report's chart when it is loaded.
class frmKP1 : public KPPage {
  Q_OBJECT

 public:
  explicit frmKP1(QWidget* parent = nullptr);

  // The planet table, rows by body 0..12.
  QLabel* lblPlanetHead;
  QLabel* lblPNameHead;
  QLabel* lblPRashiHead;
  QLabel* lblPDegHead;
  QLabel* lblPNakHead;
  QLabel* lblSiStSu;
  QLabel* lblDirHead;
  QLabel* lblPStateHead;
  QList<QLabel*> lblPName;
  QList<QLabel*> lblPRashi;
  QList<QLabel*> lblDegrees;
  QList<QLabel*> lblNaksh;
  QList<QLabel*> lblLord;
  QList<QLabel*> lblDir;
  QList<QLabel*> lblState;
  QLabel* lblParsFort;
  QLabel* lblParsFortVal;

  // The cusp table, rows by house 1..12.
  QLabel* lblBhavHead;
  QLabel* lblBhav;
  QLabel* lblBhavBegin;
  QLabel* lblSiStSu2Head;
  QLabel* lblMidBhav;
  QList<QLabel*> lblNo;
  QList<QLabel*> lblBhavBegName;
  QList<QLabel*> lblBhavBegDeg;
  QList<QLabel*> lblSSSLord;
  QList<QLabel*> lblFromBhav;
  QList<QLabel*> lblDash;
  QList<QLabel*> lblToBhav;

  Table planets;  // Shape1 ground, Shape2 band
  Table cusps;    // Shape4 ground, Shape3 band

 private:
  void Layout();
  void FillPlanets();
  void FillParsFortuna();
  void FillCusps();
  void SetFontsAndHeadings();
  void SetColours();
  QList<QLabel*> ColumnHeadings() const;
};
