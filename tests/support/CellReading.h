// SPDX-License-Identifier: GPL-3.0-or-later
// A chart cell read as a reader reads it: the names its fitted lines show, and each line that
// does not stand whole inside the cell's room (wider than the room, or below its foot, where
// the drawing cuts it off).
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QPolygonF>
#include <QSizeF>
#include <QStringList>
#include <algorithm>

#include "controls/CellFit.h"
#include "controls/RecordingPageSurface.h"
#include "pages/common/CellTextLabel.h"
#include "pages/common/TwipsForm.h"

struct CellRead {
  QStringList names;   // in the order the lines show them
  QStringList faults;  // each line that is not read whole inside the room
};

inline CellRead ReadCell(const CellFit::Fitted& fit, const QSizeF& room, const CellFit::Width& width) {
  CellRead read;
  // Room for rounding in the measures, as the fitting allows.
  constexpr double kSlack = 1e-6;
  double foot = 0;
  for (const QString& line : fit.lines) {
    read.names << line.split(u' ', Qt::SkipEmptyParts);
    foot += fit.lineHeight;
    const double wide = width(line.trimmed(), fit.font);
    if (wide > room.width() + kSlack) {
      read.faults << QStringLiteral("\"%1\" is %2 wide in a room %3 wide").arg(line).arg(wide).arg(room.width());
    }
    if (foot > room.height() + kSlack) {
      read.faults << QStringLiteral("\"%1\" ends %2 down a room %3 high").arg(line).arg(foot).arg(room.height());
    }
  }
  return read;
}

// A cell whose names are fitted to its shape (a chart drawing's cell): each line read against
// its own room.
inline CellRead ReadCell(const CellFit::Laid& laid, const CellFit::Width& width) {
  CellRead read;
  constexpr double kSlack = 1e-6;
  for (qsizetype i = 0; i < laid.fitted.lines.size(); ++i) {
    const QString& line = laid.fitted.lines[i];
    read.names << line.split(u' ', Qt::SkipEmptyParts);
    const QRectF room = i < laid.rooms.size() ? laid.rooms[i] : QRectF();
    const double wide = width(line.trimmed(), laid.fitted.font);
    if (room.isEmpty() || wide > room.width() + kSlack) {
      read.faults << QStringLiteral("\"%1\" is %2 wide in a room %3 wide").arg(line).arg(wide).arg(room.width());
    }
  }
  return read;
}

// A chakra's cell label as the screen shows it: its text set in whole points in its box, or,
// for a label that sets its names in one of several rooms, in the room it chooses.
inline CellRead ReadCellOnScreen(const QLabel* cell) {
  const auto width = [cell](const QString& text, const QFont& font) {
    return QFontMetricsF(font, cell).horizontalAdvance(text);
  };
  if (const auto* names = qobject_cast<const CellTextLabel*>(cell)) {
    const CellTextLabel::Setting set = names->SetOnScreen();
    // Set in a shape: each line read against the room of its own band.
    if (!set.lineRooms.isEmpty()) return ReadCell(CellFit::Laid{set.fitted, set.lineRooms}, width);
    return ReadCell(set.fitted, QSizeF(set.room.width(), set.room.bottom() - set.top), width);
  }
  const QSizeF room(cell->contentsRect().size());
  return ReadCell(CellFit::Fit(cell->text(), cell->font(), room, cell, 1.0), room, width);
}

// The part of the page a cell's names may stand in, in twips of the label's parent: the shape it
// sets them in, or its box.
inline QPolygonF CellArea(const QLabel* cell) {
  const QRectF box(TwipsForm::TwipsOf(cell));
  if (const auto* names = qobject_cast<const CellTextLabel*>(cell); names && !names->Outline().isEmpty()) {
    return names->Outline().translated(box.topLeft());
  }
  return QPolygonF(box);
}

// Whether a box stands inside an area, its corners allowed `slack` across the area's edge.
inline bool Holds(const QPolygonF& area, const QRectF& box, double slack = 0) {
  const QRectF in = box.adjusted(slack, slack, -slack, -slack);
  for (const QPointF& corner : {in.topLeft(), in.topRight(), in.bottomLeft(), in.bottomRight()}) {
    if (!area.containsPoint(corner, Qt::OddEvenFill)) return false;
  }
  return true;
}

// The names sorted, to compare a cell's names with those it ought to show.
inline QStringList Sorted(QStringList names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A paper whose face sets text wider and its lines further apart than the screen does: what is
// fitted to a box by the screen's measure runs past the box here, so whatever is drawn on it
// inside its box was fitted by this surface's own measure.
class WiderPaperSurface : public RecordingPageSurface {
 public:
  double TextWidth(const QString& text, const QFont& font) const override {
    return 1.3 * RecordingPageSurface::TextWidth(text, font);
  }
  double LineHeight(const QFont& font) const override { return 1.2 * PageSurface::LineHeight(font); }

  // Each line of text drawn with its box and font, in the order drawn.
  struct Drawn {
    QRectF box;
    QString text;
    QFont font;
  };
  QList<Drawn> Texts() const {
    QList<Drawn> drawn;
    qsizetype font = 0;
    for (qsizetype i = 0; i < calls.size(); ++i) {
      const bool text = calls[i].startsWith(QLatin1String("text "));
      if (text) drawn.append({boxes[i], calls[i].section(u' ', 5), fonts[font]});
      if (text || calls[i].startsWith(QLatin1String("textat "))) ++font;
    }
    return drawn;
  }
};
