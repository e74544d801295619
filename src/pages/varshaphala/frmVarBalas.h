// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "pages/common/ReportPage.h"

class QFrame;

// Planet Balas (Varshaphala topic 2): the Tajik strengths of the annual chart, the five
// Panchavargiya balas of the seven planets with their total and rating, and the twelve
// Dwadashavargiya varga tests of the eight planets with their counts.
class frmVarBalas : public ReportPage {
  Q_OBJECT

 public:
  explicit frmVarBalas(QWidget* parent = nullptr);

  // A strength as the page writes it: "." as decimal sign, no trailing zeros.
  static QString BalaText(double value);

  QFrame* fmPanchBala;
  QLabel* lblPanchHead;
  QLabel* lblPNameHead;
  QLabel* lblKshetraHead;
  QLabel* lblUchchaHead;
  QLabel* lblHaddaHead;
  QLabel* lblDrekkanaHead;
  QLabel* lblNavamshHead;
  QLabel* lblStrengthHead;
  QLabel* lblRatingHead;
  // Rows 0..6: Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon.
  std::array<QLabel*, 7> lblPPName{};
  std::array<QLabel*, 7> lblPKshetra{};
  std::array<QLabel*, 7> lblPUchacha{};
  std::array<QLabel*, 7> lblPHadda{};
  std::array<QLabel*, 7> lblPDrekkana{};
  std::array<QLabel*, 7> lblPNavamsh{};
  std::array<QLabel*, 7> lblPStrength{};
  std::array<QLabel*, 7> lblPRating{};

  QFrame* fmDwaBala;
  QLabel* lblDwaHead;
  QLabel* lblVargaHead;
  std::array<QLabel*, 8> lbldPName{};
  std::array<QLabel*, 12> lbldVarga{};
  QLabel* lblGood;
  QLabel* lblBad;
  QLabel* lblNet;
  // Column p - 1 holds planet p (1 Sun .. 8 Rahu): its twelve tests, then the benefic and
  // malefic counts and the net result.
  std::array<std::array<QLabel*, 12>, 8> Tests{};
  std::array<QLabel*, 8> Benefic{};
  std::array<QLabel*, 8> Malefic{};
  std::array<QLabel*, 8> Net{};
  PageShape* Shape1;
  PageShape* Shape2;
  PageShape* Shape3;
  PageShape* Shape4;

 private:
  void Layout();
  void SetFontsAndCaptions();
  void FillPanchavargiya();
  void FillDwadashavargiya();
  void SetColours();
};
