// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CellSetting.h"

#include <algorithm>
#include <utility>

#include "controls/PageSurface.h"

namespace CellFit {

namespace {

// Chooses among candidate rooms for a text and draws the result on a page surface. SetIn fits the
// text to the rooms in turn and fixes the first line's top, which DrawOn then steps down from by
// the fitted line height. Upright centring is thus settled in SetIn, and DrawOn passes on only the
// alignment across.
double SizeOf(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize(); }

}  // namespace

Setting SetIn(const QString& text, const QFont& font, const QList<QRectF>& rooms, const Width& width,
              const LineHeight& lineHeight, Qt::Alignment alignment) {
  Setting best;
  bool first = true;
  for (const QRectF& room : rooms) {
    Fitted fitted = Fit(text, font, room.size(), width, lineHeight, kWholePoints);
    // A fit beats a miss, then the larger size wins; equal sizes keep the earlier room. With fits
    // at 9, 11 and 11 points, the second room is taken.
    const bool better = first || (fitted.fits && !best.fitted.fits) ||
                        (fitted.fits == best.fitted.fits && SizeOf(fitted.font) > SizeOf(best.fitted.font));
    if (better) {
      best = Setting{std::move(fitted), room, room.top(), {}};
      first = false;
      // No room sets the text larger than its own size.
      if (best.fitted.fits && SizeOf(best.fitted.font) >= SizeOf(font)) break;
    }
  }
  if (alignment & Qt::AlignVCenter) {
    const double used = static_cast<double>(best.fitted.lines.size()) * best.fitted.lineHeight;
    // Two lines of 12 in a room 40 high start 8 lower; lines taller than the room start at its
    // top.
    best.top += std::max(0.0, (best.room.height() - used) / 2);
  }
  return best;
}

void DrawOn(PageSurface& surface, const Setting& set, const QColor& ink, Qt::Alignment alignment) {
  const Qt::Alignment across = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
  if (!set.lineRooms.isEmpty()) {
    // Set in a shape: each line in the room its band of the shape has.
    for (qsizetype i = 0; i < set.fitted.lines.size() && i < set.lineRooms.size(); ++i) {
      if (set.lineRooms[i].isEmpty()) continue;
      surface.Text(set.lineRooms[i], set.fitted.lines[i], set.fitted.font, ink, across, false);
    }
    return;
  }
  const double foot = set.room.bottom();
  double top = set.top;
  for (const QString& line : set.fitted.lines) {
    if (top >= foot) break;
    // With the foot 30 below the top and lines of 12, the third line gets a height of 6.
    const double height = std::min(set.fitted.lineHeight, foot - top);
    surface.Text(QRectF(set.room.left(), top, set.room.width(), height), line, set.fitted.font, ink, across, false);
    top += set.fitted.lineHeight;
  }
}

}  // namespace CellFit
