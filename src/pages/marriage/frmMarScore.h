// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <memory>

#include "pages/common/ReportPage.h"

class QLabel;
class clsPlanets;

// Marriage topic "Guna/Dosh Score Table": the eight kootas with both persons' attributes,
// the points won and the maximum, the total with the narration of its band, the Manglik
// verdict of the pair and the four further kootas. Every load makes the report's match
// anew and runs it on the boy's and the girl's chart.
class frmMarScore : public ReportPage {
  Q_OBJECT

 public:
  explicit frmMarScore(QWidget* parent = nullptr);
  ~frmMarScore() override;

  // The koota table: heading, column heads and, row by row (Varna .. Nadi, then Total), the
  // tag, the boy's and the girl's attribute, the points and the maximum.
  QLabel* lblMatchHead;
  QLabel* lblGroupHead;
  QLabel* lblBoyHead;
  QLabel* lblGalHead;
  QLabel* lblPointsHead;
  QLabel* lblMaxPointsHead;
  PageShape* Shape2;
  QList<QLabel*> lblTag;     // lblVarnaTag .. lblNadiTag, lblTotalTag
  QList<QLabel*> lblBoy;     // lblBoyVarna .. lblBoyNadi, lblDash1
  QList<QLabel*> lblGal;     // lblGalVarna .. lblGalNadi, lblDash2
  QList<QLabel*> lblSco;     // lblScoVarna .. lblScoNadi, lblScoTotal
  QList<QLabel*> lblMax;     // lblMaxVarna .. lblMaxNadi, lblMaxTotal
  QLabel* lblScoTotal;

  // The score and the Manglik verdict.
  QLabel* lblMatchScoHead;
  QLabel* lblMatchScore;
  QLabel* lblMatchNarr;
  QLabel* lblManglikHead;
  QLabel* lblManglikNarr;

  // The other kootas: heading, column heads and the Rajju, Mahendra, Stree-Deergha and
  // Vedha rows.
  QLabel* lblExMatchHead;
  PageShape* Shape1;
  QLabel* lblBoyHead2;
  QLabel* lblGalHead2;
  QLabel* lblFavHead;
  QLabel* lblRajjuHead;
  QLabel* lblBoyRajju;
  QLabel* lblGalRajju;
  QLabel* lblRajjuScore;
  QLabel* lblMahenHead;
  QLabel* lblBoyMahen;
  QLabel* lblGalMahen;
  QLabel* lblMahenScore;
  QLabel* lblSDHead;
  QLabel* lblBoySD;
  QLabel* lblGalSD;
  QLabel* lblSDScore;
  QLabel* lblVedhaHead;
  QLabel* lblBoyVedha;
  QLabel* lblGalVedha;
  QLabel* lblVedhaScore;

 private:
  void Layout();
  void Form_Load();
  void ChangeFont();
  void ChangeColor();
  void PutNames();
  void FillKootaTable();
  void FillMatchScore();
  void FillManglik();
  void FillOtherKootas();
  // The text of a head of category "Marriage"; empty when there is none.
  QString MarriageText(const QString& key);

  QList<QLabel*> KootaColumnHeads() const;
  QList<QLabel*> OtherKootaHeads() const;

  std::shared_ptr<clsPlanets> boy_;
  std::shared_ptr<clsPlanets> girl_;
};
