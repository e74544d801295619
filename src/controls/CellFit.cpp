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
// with a step of one, as a PDF sets them), down to the floor, and answers whether one fitted;
// `fits` was asked last at the size that answers: the largest found to fit, else the floor.
// The sizes are searched outward from the top and then halved between a fit and a miss, so a
// face of a thousand points costs a few tens of tries, not the two thousand of its grid.
bool Shrink(const QFont& font, double step, const std::function<bool(const QFont&)>& fits) {
  if (fits(font)) return true;
  if (!(step > 0)) step = 0.5;
  const bool points = font.pointSizeF() > 0;
  const double own = points ? font.pointSizeF() : font.pixelSize();
  if (!(own > 0) || !std::isfinite(own)) return false;
  const double floor = std::min(own, kFloorSize);
  const double grid = std::ceil(own / step - kSlack) * step;
  // Size k is k steps below the grid point at or above the own size; the last is the floor.
  const double steps = std::ceil((grid - floor) / step - kSlack);
  const qint64 last = steps >= 1 ? static_cast<qint64>(std::min(steps, 1e15)) : 1;
  const auto at = [&](qint64 k) {
    return fits(Sized(font, k >= last ? floor : std::max(floor, grid - static_cast<double>(k) * step), points));
  };
  qint64 miss = 0;
  qint64 hit = 0;
  for (qint64 k = 1; hit == 0; k = std::min(2 * k, last)) {
    if (at(k)) {
      hit = k;
    } else if (k == last) {
      return false;
    } else {
      miss = k;
    }
  }
  qint64 asked = hit;
  while (hit - miss > 1) {
    const qint64 middle = miss + (hit - miss) / 2;
    asked = middle;
    if (at(middle)) {
      hit = middle;
    } else {
      miss = middle;
    }
  }
  if (asked != hit) at(hit);
  return true;
}

// A device's measures of text; the screen's when there is none, or when the device tells no
// resolution (a printer not yet set up), where every size would measure nothing.
QFontMetricsF MetricsOn(const QPaintDevice* device, const QFont& font) {
  return device && device->logicalDpiY() > 0 && device->logicalDpiX() > 0 ? QFontMetricsF(font, device)
                                                                           : QFontMetricsF(font);
}
Width WidthOn(const QPaintDevice* device) {
  return [device](const QString& text, const QFont& font) { return MetricsOn(device, font).horizontalAdvance(text); };
}
LineHeight LineHeightOn(const QPaintDevice* device) {
  return [device](const QFont& font) { return MetricsOn(device, font).height(); };
}

// How many lines of `height` stand one under another in `room`; one at least, so that a text
// too large for its room still has a line to be cut off in.
qsizetype RowsIn(double room, double height) {
  if (!(height > 0) || !(room > height)) return 1;
  return static_cast<qsizetype>(std::min(room / height + kSlack, 1e6));
}

// Lines beyond the last row joined onto it: the row's line then runs past its room's end and
// is cut off there when drawn, rather than stand below the room where nothing of it shows.
void Crowd(QStringList* lines, qsizetype rows) {
  if (lines->size() <= rows) return;
  const QString rest = lines->mid(rows - 1).join(u' ');
  lines->resize(rows - 1);
  *lines << rest;
}

}  // namespace

Fitted Fit(const QString& text, const QFont& font, const QSizeF& room, const Width& width,
           const LineHeight& lineHeight, double step) {
  Fitted fitted{font, {}, lineHeight(font), true};
  const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return fitted;
  fitted.fits = Shrink(font, step, [&](const QFont& set) {
    fitted.font = set;
    fitted.lineHeight = lineHeight(set);
    const bool broken = Break(words, set, room.width(), width, &fitted.lines);
    return broken && fitted.lines.size() * fitted.lineHeight <= room.height() + kSlack;
  });
  // Too small a room even at the floor: the lines as broken there, as many as the room has
  // rows, cut where the room ends when drawn.
  if (!fitted.fits) Crowd(&fitted.lines, RowsIn(room.height(), fitted.lineHeight));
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
  // An eighth of a line, or coarser in a shape of very many lines: the tries are counted.
  constexpr int kMostSteps = 512;
  const double step = std::max(height / 8, (lowest - highest) / kMostSteps);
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
  for (int k = 0; k <= kMostSteps + 1; ++k) {
    const double below = preferred + k * step;
    const double above = preferred - k * step;
    const bool belowInside = below <= lowest + kSlack;
    const bool aboveInside = above >= highest - kSlack;
    if (!belowInside && !aboveInside) return found;
    if (belowInside) tryFrom(below);
    if (k > 0 && aboveInside) tryFrom(above);
    if (found && lines->size() == 1) return true;
  }
  return found;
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
  // Too small a shape even at the floor: its rows from the top that have a run take the words
  // their runs hold, one at least, and the lowest takes all that are left; what passes a run
  // is cut off where it is drawn, and no word is left without a line.
  fitted.fits = false;
  fitted.lines.clear();
  laid.rooms.clear();
  const double height = fitted.lineHeight;
  QList<QRectF> rows;
  const qsizetype shapeRows = RowsIn(room.bottom - room.top, height);
  const qsizetype most = std::min(words.size(), shapeRows);
  for (qsizetype r = 0; r < shapeRows && rows.size() < most; ++r) {
    const double y = room.top + static_cast<double>(r) * height;
    const Run run = room.across ? room.across(y, y + height) : Run{};
    if (run.Width() > 0) rows << QRectF(run.left, y, run.Width(), height);
  }
  if (rows.isEmpty()) rows << QRectF(room.across ? room.across(room.top, room.bottom).left : 0, room.top, 0, height);
  QStringList row;
  for (const QString& word : words) {
    const QRectF& at = rows[fitted.lines.size()];
    const QString longer = row.isEmpty() ? word : row.join(u' ') + u' ' + word;
    const bool last = fitted.lines.size() + 1 == rows.size();
    if (row.isEmpty() || last || width(longer, fitted.font) <= at.width() + kSlack) {
      row << word;
      continue;
    }
    fitted.lines << row.join(u' ');
    laid.rooms << at;
    row = QStringList{word};
  }
  fitted.lines << row.join(u' ');
  laid.rooms << rows[fitted.lines.size() - 1];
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

QRectF AroundNumber(const QRectF& number, const QFont& names, double unitsPerPoint, double least) {
  const double points = names.pointSizeF() > 0 ? names.pointSizeF() : names.pixelSize() * 72.0 / 96.0;
  // Measured at a large pixel size, where hinting does not round the space, and scaled down.
  QFont probe(names);
  probe.setPixelSize(1000);
  const double perEm = QFontMetricsF(probe).horizontalAdvance(QLatin1Char(' ')) / 1000.0;
  const double blank = std::max(least, perEm * points * unitsPerPoint);
  return number.adjusted(-blank, -blank, blank, blank);
}

}  // namespace CellFit
