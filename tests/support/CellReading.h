// SPDX-License-Identifier: GPL-3.0-or-later
// A chart cell read as a reader reads it: the names its fitted lines show, and each line that
// does not stand whole inside the cell's room (wider than the room, or below its foot, where
// the drawing cuts it off).
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QSizeF>
#include <QStringList>
#include <algorithm>

#include "controls/CellFit.h"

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

// A chakra's cell label as the screen shows it: its text set in its box in whole points.
inline CellRead ReadCellOnScreen(const QLabel* cell) {
  const QSizeF room(cell->contentsRect().size());
  const auto width = [cell](const QString& text, const QFont& font) {
    return QFontMetricsF(font, cell).horizontalAdvance(text);
  };
  return ReadCell(CellFit::Fit(cell->text(), cell->font(), room, cell, 1.0), room, width);
}

// The names sorted, to compare a cell's names with those it ought to show.
inline QStringList Sorted(QStringList names) {
  std::sort(names.begin(), names.end());
  return names;
}
