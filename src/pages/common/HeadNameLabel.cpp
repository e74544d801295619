// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/HeadNameLabel.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <cmath>

#include "controls/PageSurface.h"

namespace {

// The places where the name may be cut: between whole characters as a reader sees them, so
// that no accent or half of a pair of codes is left at the end.
QList<qsizetype> CutPlaces(const QString& name) {
  QList<qsizetype> places;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) places << at;
  return places;
}

// The name's first `length` code units, without the blanks at their end, and the ellipsis.
QString Shortened(const QString& name, qsizetype length) {
  QString kept = name.left(length);
  while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
  return kept + QChar(HeadNameLabel::kEllipsis);
}

}  // namespace

HeadNameLabel::Fitted HeadNameLabel::Fit(const QString& name, const QFont& font, double room, const Measure& measure) {
  QFont set = font;
  if (name.isEmpty() || measure(name, set) <= room) return {name, set};
  // Whole points: the PDF sets every size as a whole number of points.
  const double own = font.pointSizeF();
  for (int points = static_cast<int>(std::ceil(own)) - 1; own > 0 && points >= kFloorPoints; --points) {
    set.setPointSize(points);
    if (measure(name, set) <= room) return {name, set};
  }
  // The longest beginning that fits with the ellipsis after it. A longer beginning is never
  // narrower, so halving the range finds it in a few measures.
  const QList<qsizetype> places = CutPlaces(name);
  qsizetype low = 0;  // the count of places known to fit; 0 is the ellipsis alone
  qsizetype high = places.size() - 1;
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (measure(Shortened(name, places[middle - 1]), set) <= room) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  const QString shortened = Shortened(name, low > 0 ? places[low - 1] : 0);
  if (low == 0 && measure(shortened, set) > room) return {QString(), set};
  return {shortened, set};
}

HeadNameLabel::Fitted HeadNameLabel::FittedOn(const PageSurface& surface, double roomTwips) const {
  return Fit(text(), font(), roomTwips,
             [&surface](const QString& text, const QFont& font) { return surface.TextWidth(text, font); });
}

void HeadNameLabel::paintEvent(QPaintEvent*) {
  const QRect room = contentsRect();
  const Fitted fitted = Fit(text(), font(), room.width(), [this](const QString& text, const QFont& font) {
    return QFontMetricsF(font, this).horizontalAdvance(text);
  });
  if (fitted.text.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(fitted.font);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(room, static_cast<int>(alignment()), fitted.text);
}
