// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/common/CellTextLabel.h"
#include "controls/PageHead.h"
#include "pages/common/TwipsForm.h"
#include "texts/PageStyle.h"

// The base of every report page: a child window of the main window, laid out in twips on a
// sheet of 12240 by 15840 (8.5 by 11 inches), that fills itself when it is built and keeps
// its content while it stays loaded. It carries the page head every topic shares (the
// person's name, the page number, the symbol in its circle and the two rules beside it). The
// page that is shown on screen is the one that the printer and the PDF writer walk control
// by control.
class ReportPage : public TwipsForm {
  Q_OBJECT

 public:
  static constexpr int kPageWidth = 12240;
  static constexpr int kPageHeight = 15840;

  // Where the page head stands, in twips.
  using Head = PageHead;

  explicit ReportPage(QWidget* parent = nullptr);

  // Draws every visible control on the surface, from the bottom of the pile up, at its twips
  // position on the page moved by `offset`. A hidden control is left out, and so is
  // everything in a hidden frame.
  void Walk(PageSurface& surface, const QPointF& offset = QPointF()) const;

  // The page head's colours: the name, the symbol, the circle around it and the two rules.
  void SetHeadColors(const PageColors& colors);

  CellTextLabel* lblName;
  QLabel* lblPageNo;
  QLabel* lblSymbol;
  PageShape* Shape5;
  PageLine* Line1;
  PageLine* Line9;

 protected:
  // A label for a person's name that is fitted to its box, on screen and on paper, as the
  // head's own name is: smaller and on more lines, broken only at blanks, before any of it
  // is lost.
  CellTextLabel* AddNameLabel(const QString& name, const QRect& twips);
  // Moves the head's name to `twips`; its lines keep above the head's left rule while the
  // rule is shown.
  void PlaceName(const QRect& twips);
  // A label for the names in a cell of a chakra, fitted to its box on screen and on paper as
  // a chart's cells are; centred at the top of its box.
  CellTextLabel* AddCellLabel(const QString& name, const QRect& twips);

 private:
  template <class Label>
  Label* AddLabelOf(const QString& name, const QRect& twips, Qt::Alignment alignment);
  void WalkChildren(const QWidget* parent, const QPointF& offset, PageSurface& surface) const;
};
