// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <array>
#include <memory>

#include "pages/common/ReportPage.h"

class PageLine;
class PagePicture;
class PageShape;
class QLabel;
class clsPlanets;

// Sudarshan Chakra (Horoscope topic 13): three square rings of twelve cells around a
// centre picture, the houses counted from the Lagna (outer ring), the Moon (middle) and the
// Sun (inner), every body in the cell of its sign in each ring. Cell k is house k + 1,
// counter-clockwise from the top centre; the ages of the top and bottom houses stand above
// and below the chakra.
class frmSudarshan : public ReportPage {
  Q_OBJECT

 public:
  explicit frmSudarshan(QWidget* parent = nullptr);
  ~frmSudarshan() override;

  QLabel* lblSudharshan;
  // Cell texts and sign numbers of the outer, middle and inner rings.
  std::array<QLabel*, 12> lblOutRing{};
  std::array<QLabel*, 12> lblOutNum{};
  std::array<QLabel*, 12> lblMidRing{};
  std::array<QLabel*, 12> lblNumMid{};
  std::array<QLabel*, 12> lblInner{};
  std::array<QLabel*, 12> lblNumIn{};
  // Ages of houses 2, 1 and 12 above the chakra, and of 6, 7 and 8 below it.
  std::array<QLabel*, 3> lblAgesAbove{};
  std::array<QLabel*, 3> lblAgesBelow{};
  QLabel* lblGen1;
  QLabel* lblGen2;
  PagePicture* picCentre;
  // The head circle by this page's name.
  PageShape* Shape9;
  QList<PageShape*> Squares;
  QList<PageLine*> Rules;

 private:
  void Layout();
  void SetSudarshanFonts();
  void SetSudarshanColours();
  void SetSudarshanTexts();
  void FillRings();
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
};
