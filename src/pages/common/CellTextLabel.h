// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include "controls/CellSetting.h"

class PageSurface;

// A cell of a chakra, a figure or a person's name drawn on a report page: its text stays the
// names as the page puts them; what is drawn, on screen and on paper alike, is those names
// fitted as every chart cell is (CellFit), measured the way the surface drawing them sets its
// text: smaller and more to a line before a name is lost, and never outside the room they are
// given. Sizes go down in whole points, as a PDF sets them.
//
// The room is the label's box, or one of the rectangles of a cell's free space the page gives
// (whichever holds the names in the largest size), or, where the free space is no rectangle (a
// triangle of a chakra, less its sign number), that shape itself: each line then has the width
// the shape has where the line stands.
class CellTextLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // How the text is set, in the units measured.
  using Setting = CellFit::Setting;

  // The rooms the text may stand in, in twips from the top left corner of the label's box;
  // none is the whole box.
  void SetRooms(const QList<QRectF>& roomsTwips) { rooms_ = roomsTwips; }
  // The shape the text stands in, a convex outline kept clear of the cell's lines, less the
  // boxes it keeps out of; in twips from the top left corner of the label's box. It takes the
  // place of any rooms.
  void SetShape(const QPolygonF& outlineTwips, const QList<QRectF>& keptClearTwips) {
    outline_ = outlineTwips;
    keptClear_ = keptClearTwips;
  }
  const QPolygonF& Outline() const { return outline_; }

  // The text as it is set in the label's box, `boxTwips` on the surface; lines, room and their
  // height in twips.
  Setting SetOn(const PageSurface& surface, const QRectF& boxTwips) const;
  // The same as the screen shows it, in pixels of the label.
  Setting SetOnScreen() const;
  // How high the text stands, in twips, set on the screen in a room `widthTwips` wide and
  // `lines` lines of the label's font high: what a box that grows with its names needs.
  int HeightOnScreen(int widthTwips, int lines) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The rooms, in the units of `box`, for a box whose twips are `boxTwips`.
  QList<QRectF> RoomsIn(const QRectF& box, const QSizeF& boxTwips) const;
  // The text set in the shape, for a box `box` in the units measured whose twips are `boxTwips`.
  Setting SetInShape(const QRectF& box, const QSizeF& boxTwips, const CellFit::Width& width,
                     const CellFit::LineHeight& lineHeight) const;

  QList<QRectF> rooms_;
  QPolygonF outline_;
  QList<QRectF> keptClear_;
};
