// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QSizeF>

#include "controls/CellFit.h"

class PageSurface;

// A cell of a chakra drawn on a report page: its text stays the names as the page puts them;
// what is drawn, on screen and on paper alike, is those names fitted to the label's box as
// every chart cell is (CellFit): smaller and more to a line before a name is lost, and never
// outside the box. Sizes go down in whole points, as a PDF sets them.
class CellTextLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // The text as it is set in a box `roomTwips` large on the surface, measured the way the
  // surface sets its text; lines and their height in twips.
  CellFit::Fitted FittedOn(const PageSurface& surface, const QSizeF& roomTwips) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
