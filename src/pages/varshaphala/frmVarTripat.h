// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "pages/common/ReportPage.h"

class QFrame;

// Tripataka Chakra (Varshaphala topic 4): the wheel of three flags with the annual Lagna at
// the top of the middle pole and the grahas at their Tripataka signs, then, for the Moon,
// the Lagna and the Sun to Saturn, the bodies in vedha with them, and a note on reading it.
class frmVarTripat : public ReportPage {
  Q_OBJECT

 public:
  explicit frmVarTripat(QWidget* parent = nullptr);

  // The place of cell k of the figure in twips of the page.
  static QPoint CellPoint(int cell);

  QLabel* lblTriHead;
  QLabel* Label1;
  std::array<CellTextLabel*, 12> lblTri{};
  std::array<QLabel*, 12> lblTriNo{};
  // The eighteen lines of the figure, then the two strokes of each of the three flags.
  std::array<PageLine*, 24> FigureLines{};
  QFrame* Frame1;
  QLabel* lblVedhaHead;
  // Rows: 0 Moon, 1 Lagna, 2..7 Sun to Saturn.
  std::array<QLabel*, 8> lblPLName{};
  std::array<QLabel*, 8> lblPLVedh{};
  QLabel* lblTriSigHead;
  QLabel* lblTriNarr;

 private:
  void Layout();
  void FillTripatakaChakra();
  void FindTripatakaVedhas();
  void AppendVedha(int rowBody, int body);
  void ApplyTripatakaTexts();
  void ApplyTripatakaColors();
  // Sets each cell's bodies on as many lines as they need within the cell's width, centred on
  // the cell's point, in a smaller size only beyond three lines.
  void FitTripatakaCells();
};
