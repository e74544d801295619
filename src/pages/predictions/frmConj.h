// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <array>
#include <memory>

#include "pages/common/ReportPage.h"

class PageLine;
class PageShape;
class QLabel;
class clsPlanets;

// Horoscope topic "Planetary Conjunctions": a triangular grid of the separation and aspect
// code of every pair among the Lagna and the twelve bodies, the index of the aspect codes and
// the note on the orb below it, and a table of the grahas that aspect each graha's sign by
// whole-sign aspect. Built once from the chart when it is loaded.
class frmConj : public ReportPage {
  Q_OBJECT

 public:
  explicit frmConj(QWidget* parent = nullptr);
  ~frmConj() override;

  // The grid cell of row body r (0 Lagna .. 11 Neptune) and column body c (r + 1 .. 12);
  // null outside the grid.
  QLabel* Label5(int r, int c) const;
  // The Parashari name and list labels of a target: 0 Lagna, 1 Sun .. 9 Ketu.
  QLabel* NameLabel(int target) const;
  QLabel* ListLabel(int target) const;

  QLabel* Label2;  // the page title
  QLabel* Label3;  // the grid's corner
  // Row heads 0 .. 11 (bodies 0 .. 11) and column heads 14 .. 25 (bodies 1 .. 12).
  std::array<QLabel*, 26> Label4{};
  std::array<QLabel*, 12> Label6{};  // the index of words; 11 is its caption
  QLabel* Label7;                    // the note on the orb
  QLabel* Label8;                    // the Parashari title
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* lblSun;
  QLabel* lblSunText;
  QLabel* lblMoon;
  QLabel* lblMoonText;
  QLabel* lblMars;
  QLabel* lblMarsText;
  QLabel* lblMercury;
  QLabel* lblMercText;
  QLabel* lblJupiter;
  QLabel* lblJupText;
  QLabel* lblVenus;
  QLabel* lblVenText;
  QLabel* lblSaturn;
  QLabel* lblSatText;
  QLabel* lblRahu;
  QLabel* lblRahText;
  QLabel* lblKetu;
  QLabel* lblKetText;
  QLabel* lblLagna;
  QLabel* lblLagnaText;
  PageShape* Shape1;  // the grid's ground
  PageShape* Shape2;  // the band behind the grid's column heads
  PageShape* Shape3;  // the band behind the Parashari heads
  PageShape* Shape4;  // the Parashari ground
  QList<PageLine*> GridLines;

 protected:
  // Lays the page out, and loads it when asked; a page that changes a step loads itself.
  frmConj(QWidget* parent, bool load);
  // The page's steps, each run on its own while the page loads.
  virtual void ChangeFonts();
  virtual void SetConjColours();
  virtual void FillAspectGrid();
  virtual void FillParashariAspects();
  void Form_Load();

 private:
  void Layout();
  clsPlanets& Chart() const;

  std::shared_ptr<clsPlanets> chart_;
  // Row r, column c - 1.
  std::array<std::array<QLabel*, 12>, 12> cells_{};
  // By target 0 .. 9.
  std::array<QLabel*, 10> names_{};
  std::array<QLabel*, 10> lists_{};
};
