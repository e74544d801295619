// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include "pages/jaimini/JaiminiPage.h"

// Topic 24 of the Horoscope report, "Jaimini Sphutas Etc.": the Beeja and Kshetra sphutas,
// the four karaka schemes read by planet, and the frontal and lateral aspects of the twelve
// signs.
class frmJaimini3 : public JaiminiPage {
  Q_OBJECT

 public:
  explicit frmJaimini3(QWidget* parent = nullptr);

  // Sphutas: rows Beeja main, first and second auxiliary, then the same of Kshetra.
  QLabel* lblJMSphuHead;
  QLabel* lblSphutaHead;
  QLabel* lblSphuta;
  QList<QLabel*> SphutaNames;   // lblBeejaMainHead .. lblKshetraAux2Head
  QList<QLabel*> SphutaSigns;   // lblBeejaMain .. lblKshetraAux2
  QList<QLabel*> SphutaValues;  // lblBeejaMainVal .. lblKshetraAux2Val
  Table sphutas;

  // Karakas: rows by body 1..8 (Sun .. Rahu).
  QLabel* lblJMKarakHead;
  QLabel* lblPLName;
  QLabel* lblAshtaChara;
  QLabel* lblSaptaCharaH;
  QLabel* lblSaptaSthiraH;
  QLabel* lblSaptaBhavaH;
  QList<QLabel*> lblPName;
  QList<QLabel*> lblAshtaKarak;
  QList<QLabel*> lblSaptaChara;
  QList<QLabel*> lblSaptaSthira;
  QList<QLabel*> lblSaptaBhava;
  Table karakas;

  // Aspects: rows by sign 1..12.
  QLabel* lblJaimAspects;
  QLabel* lblPlName2;
  QLabel* lblFronAspect;
  QLabel* lblLatAspect;
  QList<QLabel*> lblPName2;
  QList<QLabel*> lblFront;
  QList<QLabel*> lblLateral;
  Table aspects;

 private:
  void Layout();
  void SetFontsAndHeadings();
  void FillSphutas();
  void FillKarakas();
  void FillAspects();
  void LayOutAspectRows();
  void SetColours();
};
