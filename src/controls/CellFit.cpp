// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CellFit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace CellFit {

namespace {

// Room for rounding in the measures: a line that fits to within this is taken to fit.
constexpr double kSlack = 1e-6;

// The words broken into lines no wider than `room`; false when a word alone is wider (it then
// stands on a line of its own).
bool Break(const QStringList& words, const QFont& font, double room, const Width& width, QStringList* lines) {
  lines->clear();
  bool fits = true;
  QString line;
  for (const QString& word : words) {
    if (width(word, font) > room + kSlack) fits = false;
    const QString longer = line.isEmpty() ? word : line + u' ' + word;
    if (line.isEmpty() || width(longer, font) <= room + kSlack) {
      line = longer;
    } else {
      *lines << line;
      line = word;
    }
  }
  if (!line.isEmpty()) *lines << line;
  return fits;
}

QFont Sized(const QFont& font, double size, bool points) {
  QFont sized(font);
  if (points) {
    sized.setPointSizeF(size);
  } else {
    sized.setPixelSize(std::max(1, static_cast<int>(size)));
  }
  return sized;
}

}  // namespace

Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const Width& width,
           const LineHeight& lineHeight, double step) {
  Fitted fitted{font, {}, lineHeight(font), true};
  const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return fitted;
  if (!(step > 0)) step = 0.5;
  const bool points = font.pointSizeF() > 0;
  const double own = points ? font.pointSizeF() : font.pixelSize();
  const double floor = std::min(own, kFloorSize);
  // The font's own size first, then sizes on the step's grid below it (whole points with a
  // step of one, as a PDF sets them), down to the floor.
  const double grid = std::ceil(own / step - kSlack) * step;
  for (int k = 0;; ++k) {
    const double size = k == 0 ? own : std::max(floor, grid - k * step);
    fitted.font = k == 0 ? font : Sized(font, size, points);
    fitted.lineHeight = lineHeight(fitted.font);
    const bool broken = Break(words, fitted.font, room.width(), width, &fitted.lines);
    if (broken && fitted.lines.size() * fitted.lineHeight <= room.height() + kSlack) return fitted;
    if (size <= floor) break;
  }
  // Too small a room even at the floor: the lines as broken there, cut where the room ends
  // when drawn.
  fitted.fits = false;
  return fitted;
}

Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const QPaintDevice* device, double step) {
  const auto metrics = [device](const QFont& f) {
    return device ? QFontMetricsF(f, device) : QFontMetricsF(f);
  };
  return Fit(
      text, font, room, [&metrics](const QString& t, const QFont& f) { return metrics(f).horizontalAdvance(t); },
      [&metrics](const QFont& f) { return metrics(f).height(); }, step);
}

void Draw(QPainter& painter, const QRectF& box, const Fitted& fitted, Qt::Alignment alignment) {
  if (fitted.lines.isEmpty() || !(box.width() > 0 && box.height() > 0)) return;
  painter.save();
  painter.setClipRect(box, Qt::IntersectClip);
  painter.setFont(fitted.font);
  const int flags = static_cast<int>((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop) | Qt::TextSingleLine;
  double y = box.top();
  for (const QString& line : fitted.lines) {
    painter.drawText(QRectF(box.left(), y, box.width(), fitted.lineHeight), flags, line);
    y += fitted.lineHeight;
  }
  painter.restore();
}

}  // namespace CellFit
