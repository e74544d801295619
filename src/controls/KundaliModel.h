// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart control holds apart from its fonts and picture: the twelve cell texts, the
// style and the sign of house 1, the colours and widths, and the geometry of the last
// relayout. It knows nothing of astrology beyond turning a sign into a cell.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

#include "controls/KundaliLayout.h"
#include "controls/OleColor.h"

class KundaliModel {
 public:
  // A new chart: North style, house 1 in Aries, black lines, frame and texts on the
  // system's button face, widths 1, laid out once.
  KundaliModel();

  quint32 BackColor() const { return backColor_; }
  void setBackColor(quint32 v) { backColor_ = v; }
  quint32 ForeColor() const { return foreColor_; }  // kept only; colours nothing
  void setForeColor(quint32 v) { foreColor_ = v; }
  quint32 LineColor() const { return lineColor_; }
  void setLineColor(quint32 v) { lineColor_ = v; }
  quint32 TextColor() const { return textColor_; }
  void setTextColor(quint32 v) { textColor_ = v; }
  quint32 BorderColor() const { return borderColor_; }
  void setBorderColor(quint32 v) { borderColor_ = v; }
  quint32 NumberColor() const { return numberColor_; }
  void setNumberColor(quint32 v) { numberColor_ = v; }

  // Widths in pixels. A width below 1 is taken as 1. The frame's inset follows a new
  // border width only at the next relayout; its pen takes it at once.
  qint16 LineWidth() const { return lineWidth_; }
  void setLineWidth(qint16 v) { lineWidth_ = v < 1 ? qint16(1) : v; }
  qint16 BorderWidth() const { return borderWidth_; }
  void setBorderWidth(qint16 v) { borderWidth_ = v < 1 ? qint16(1) : v; }

  // The sign in house 1; North style turns signs into houses with it.
  qint16 HouseNumber() const { return houseNumber_; }
  void setHouseNumber(qint16 v) { houseNumber_ = v; }
  // 0 North, 1 East, 2 South Indian. Other values are kept; with them nothing is laid out
  // and nothing placed.
  int ChartStyle() const { return chartStyle_; }
  void setChartStyle(int v) { chartStyle_ = v; }

  bool NumbersHidden() const { return numbersHidden_; }
  // Hides the sign numbers for good, in every style.
  void MakeHouseInvisible();

  // Appends a name to the cell of a sign (1..12): in North style the cell of the house that
  // holds the sign counted from HouseNumber, in East and South style the cell of the sign.
  // The joined text loses its outer blanks and gets one blank at its end, so "Su" then "Mo"
  // reads "Su Mo ". Another style places nothing. A sign, or in North style a HouseNumber,
  // outside 1..12 throws std::out_of_range and changes no cell.
  void PlanetPlace(int houseNo, const QString& planetName);
  // Empties the twelve cells; numbers, style, colours and hidden numbers stay.
  void Clear();
  // The text of cell n - 1 for n from 1 to 12, with its trailing blank; empty otherwise.
  QString HouseText(int n) const;
  // The number shown in the first cell: the sign of house 1 in North style, 1 in East and
  // South. Throws ConversionError if that label holds no number.
  int LagnaNo() const;
  // The text of cell 0..11 as it is drawn.
  const QString& CellText(int cell) const { return cells_.at(cell); }

  // Lays the chart out again in the style in force.
  void Relayout();
  // Runs the cell part of the style again, leaving lines and frame.
  void PlaceCells();
  const KundaliLayout& Layout() const { return layout_; }

 private:
  quint32 backColor_ = OleColor::kButtonFace;
  quint32 foreColor_ = OleColor::kButtonText;
  quint32 lineColor_ = 0;
  quint32 textColor_ = 0;
  quint32 borderColor_ = 0;
  quint32 numberColor_ = 0;
  qint16 lineWidth_ = 1;
  qint16 borderWidth_ = 1;
  qint16 houseNumber_ = 1;
  int chartStyle_ = KundaliLayout::North;
  bool numbersHidden_ = false;
  std::array<QString, 12> cells_;
  KundaliLayout layout_;
};
