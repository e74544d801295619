// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CellFit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QHash>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>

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

// Sets `fits` the font's own size first, then sizes on the step's grid below it (whole points
// with a step of one, as a PDF sets them), down to the floor, until it answers true; false
// when it answered false at the floor too, which it was asked last.
bool Shrink(const QFont& font, double step, const std::function<bool(const QFont&)>& fits) {
  if (!(step > 0)) step = 0.5;
  const bool points = font.pointSizeF() > 0;
  const double own = points ? font.pointSizeF() : font.pixelSize();
  const double floor = std::min(own, kFloorSize);
  const double grid = std::ceil(own / step - kSlack) * step;
  for (int k = 0;; ++k) {
    const double size = k == 0 ? own : std::max(floor, grid - k * step);
    if (fits(k == 0 ? font : Sized(font, size, points))) return true;
    if (size <= floor) return false;
  }
}

// A device's measures of text; the screen's when there is none.
QFontMetricsF MetricsOn(const QPaintDevice* device, const QFont& font) {
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}
Width WidthOn(const QPaintDevice* device) {
  return [device](const QString& text, const QFont& font) { return MetricsOn(device, font).horizontalAdvance(text); };
}
LineHeight LineHeightOn(const QPaintDevice* device) {
  return [device](const QFont& font) { return MetricsOn(device, font).height(); };
}

}  // namespace

Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const Width& width,
           const LineHeight& lineHeight, double step) {
  Fitted fitted{font, {}, lineHeight(font), true};
  const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return fitted;
  // Too small a room even at the floor: the lines as broken there, cut where the room ends
  // when drawn.
  fitted.fits = Shrink(font, step, [&](const QFont& set) {
    fitted.font = set;
    fitted.lineHeight = lineHeight(set);
    const bool broken = Break(words, set, room.width(), width, &fitted.lines);
    return broken && fitted.lines.size() * fitted.lineHeight <= room.height() + kSlack;
  });
  return fitted;
}

Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const QPaintDevice* device, double step) {
  return Fit(text, font, room, WidthOn(device), LineHeightOn(device), step);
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

namespace {

// Where a convex outline crosses the height y, from its leftmost to its rightmost point; an
// empty run when it does not reach that height.
Run Slice(const QPolygonF& outline, double y) {
  double left = std::numeric_limits<double>::infinity();
  double right = -left;
  for (qsizetype i = 0; i < outline.size(); ++i) {
    const QPointF a = outline[i];
    const QPointF b = outline[(i + 1) % outline.size()];
    if (std::min(a.y(), b.y()) > y || std::max(a.y(), b.y()) < y) continue;
    if (a.y() == b.y()) {
      left = std::min({left, a.x(), b.x()});
      right = std::max({right, a.x(), b.x()});
    } else {
      const double x = a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return left <= right ? Run{left, right} : Run{};
}

// The words set line under line from `top`, each line as full as the run of its band allows;
// false when a word is wider than its band's run or the lines pass the shape's foot.
bool LayFrom(const QStringList& words, double top, double height, const Shape& room,
             const std::function<double(const QString&)>& wide, QStringList* lines, QList<QRectF>* rooms) {
  lines->clear();
  rooms->clear();
  double y = top;
  for (qsizetype i = 0; i < words.size();) {
    if (y + height > room.bottom + kSlack) return false;
    const Run run = room.across(y, y + height);
    if (wide(words[i]) > run.Width() + kSlack) return false;
    QString line = words[i++];
    while (i < words.size()) {
      const QString longer = line + u' ' + words[i];
      if (wide(longer) > run.Width() + kSlack) break;
      line = longer;
      ++i;
    }
    *lines << line;
    *rooms << QRectF(run.left, y, run.Width(), height);
    y += height;
  }
  return true;
}

// The words in the shape at one size, in as few lines as the shape allows anywhere, the first
// line as near the preferred top as those lines let it stand: tried in steps of an eighth of
// a line either way.
bool Lay(const QStringList& words, double height, const Shape& room, const std::function<double(const QString&)>& wide,
         QStringList* lines, QList<QRectF>* rooms) {
  if (!(height > 0) || !room.across) return false;
  const double highest = room.top;
  const double lowest = room.bottom - height;
  if (lowest < highest - kSlack) return false;
  const double preferred = std::clamp(room.preferredTop, highest, std::max(highest, lowest));
  const double step = height / 8;
  bool found = false;
  QStringList tried;
  QList<QRectF> triedRooms;
  const auto tryFrom = [&](double top) {
    if (!LayFrom(words, top, height, room, wide, &tried, &triedRooms)) return;
    if (found && tried.size() >= lines->size()) return;
    found = true;
    *lines = tried;
    *rooms = triedRooms;
  };
  for (int k = 0;; ++k) {
    const double below = preferred + k * step;
    const double above = preferred - k * step;
    const bool belowInside = below <= lowest + kSlack;
    const bool aboveInside = above >= highest - kSlack;
    if (!belowInside && !aboveInside) return found;
    if (belowInside) tryFrom(below);
    if (k > 0 && aboveInside) tryFrom(above);
    if (found && lines->size() == 1) return true;
  }
}

}  // namespace

Shape Within(const QPolygonF& convex, const QList<QRectF>& keptClear, double preferredTop) {
  Shape shape;
  const QRectF bounds = convex.boundingRect();
  shape.top = bounds.top();
  shape.bottom = bounds.bottom();
  shape.preferredTop = preferredTop;
  shape.across = [convex, keptClear](double top, double bottom) {
    // Convex: the outline is narrowest over a band at one of the band's edges.
    const Run high = Slice(convex, top);
    const Run low = Slice(convex, bottom);
    const Run band{std::max(high.left, low.left), std::min(high.right, low.right)};
    if (high.Width() <= 0 || low.Width() <= 0 || band.Width() <= 0) return Run{};
    QList<Run> runs{band};
    for (const QRectF& box : keptClear) {
      if (box.isEmpty() || box.bottom() <= top || box.top() >= bottom) continue;
      QList<Run> left;
      for (const Run& run : runs) {
        if (box.right() <= run.left || box.left() >= run.right) {
          left << run;
          continue;
        }
        if (box.left() > run.left) left << Run{run.left, box.left()};
        if (box.right() < run.right) left << Run{box.right(), run.right};
      }
      runs = left;
    }
    Run widest;
    for (const Run& run : runs)
      if (run.Width() > widest.Width()) widest = run;
    return widest;
  };
  return shape;
}

Laid Fit(const QString& text, const QFont& font, const Shape& room, const Width& width, const LineHeight& lineHeight,
         double step) {
  Laid laid{{font, {}, lineHeight(font), true}, {}};
  const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return laid;
  Fitted& fitted = laid.fitted;
  const bool fits = Shrink(font, step, [&](const QFont& set) {
    fitted.font = set;
    fitted.lineHeight = lineHeight(set);
    // A line's width is asked for at many heights: measure each text once a size.
    QHash<QString, double> measured;
    const auto wide = [&](const QString& t) {
      const auto known = measured.constFind(t);
      return known != measured.cend() ? *known : *measured.insert(t, width(t, set));
    };
    return Lay(words, fitted.lineHeight, room, wide, &fitted.lines, &laid.rooms);
  });
  if (fits) return laid;
  // Too small a shape even at the floor: the lines stand from its top, each in its band's run,
  // and what passes a run or the foot is cut off where it is drawn.
  fitted.fits = false;
  fitted.lines.clear();
  laid.rooms.clear();
  double y = room.top;
  for (const QString& word : words) {
    const Run run = room.across ? room.across(y, y + fitted.lineHeight) : Run{};
    const bool inside = y + fitted.lineHeight <= room.bottom + kSlack && run.Width() > 0;
    fitted.lines << word;
    laid.rooms << (inside ? QRectF(run.left, y, run.Width(), fitted.lineHeight) : QRectF());
    y += fitted.lineHeight;
  }
  return laid;
}

Laid Fit(const QString& text, const QFont& font, const Shape& room, const QPaintDevice* device, double step) {
  return Fit(text, font, room, WidthOn(device), LineHeightOn(device), step);
}

void Draw(QPainter& painter, const Laid& laid, Qt::Alignment alignment) {
  const Fitted& fitted = laid.fitted;
  painter.save();
  painter.setFont(fitted.font);
  const int flags = static_cast<int>((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop) | Qt::TextSingleLine;
  for (qsizetype i = 0; i < fitted.lines.size() && i < laid.rooms.size(); ++i) {
    const QRectF& room = laid.rooms[i];
    if (!(room.width() > 0 && room.height() > 0)) continue;
    painter.save();
    painter.setClipRect(room, Qt::IntersectClip);
    painter.drawText(room, flags, fitted.lines[i]);
    painter.restore();
  }
  painter.restore();
}

}  // namespace CellFit
