// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/HeadNameLabel.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <optional>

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

// The part with its first `count` whole characters kept, the ellipsis after them; all of it
// when `count` reaches its end.
QString Kept(const QString& part, const QList<qsizetype>& places, qsizetype count) {
  if (count >= places.size()) return part;
  return Shortened(part, count > 0 ? places[count - 1] : 0);
}

// The longest beginning of `name` that fits with the ellipsis after it. A longer beginning is
// never narrower, so halving the range finds it in a few measures.
HeadNameLabel::Fitted CutAsOne(const QString& name, const QFont& set, double room,
                               const HeadNameLabel::Measure& measure) {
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

// Each part cut to the same number of characters at most, the largest that fits, so a short
// part stays whole and the long ones share what is left; then the room a cut leaves is given
// out a character at a time, part after part. Empty when not even every part's ellipsis fits.
std::optional<QString> CutPartByPart(const HeadNameLabel::Name& name, const QFont& set, double room,
                                     const HeadNameLabel::Measure& measure) {
  QList<QList<qsizetype>> places;
  qsizetype longest = 0;
  for (const QString& part : name.parts) {
    places << CutPlaces(part);
    longest = std::max(longest, places.back().size());
  }
  QList<qsizetype> counts(name.parts.size(), 0);
  const auto joined = [&] {
    QStringList kept;
    for (qsizetype i = 0; i < name.parts.size(); ++i) kept << Kept(name.parts[i], places[i], counts[i]);
    return kept.join(name.joiner);
  };
  const auto fits = [&] { return measure(joined(), set) <= room; };
  if (!fits()) return std::nullopt;
  qsizetype low = 0;  // the common count known to fit
  qsizetype high = longest;
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    counts.fill(middle);
    if (fits()) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  counts.fill(low);
  for (bool grown = true; grown;) {
    grown = false;
    for (qsizetype i = 0; i < counts.size(); ++i) {
      if (counts[i] >= places[i].size()) continue;
      ++counts[i];
      if (fits()) {
        grown = true;
      } else {
        --counts[i];
      }
    }
  }
  return joined();
}

}  // namespace

HeadNameLabel::Fitted HeadNameLabel::Fit(const Name& name, const QFont& font, double room, const Measure& measure) {
  const QString whole = name.Whole();
  QFont set = font;
  if (whole.isEmpty() || measure(whole, set) <= room) return {whole, set};
  // Whole points: the PDF sets every size as a whole number of points.
  const double own = font.pointSizeF();
  for (int points = static_cast<int>(std::ceil(own)) - 1; own > 0 && points >= kFloorPoints; --points) {
    set.setPointSize(points);
    if (measure(whole, set) <= room) return {whole, set};
  }
  if (name.parts.size() > 1) {
    if (std::optional<QString> cut = CutPartByPart(name, set, room, measure)) return {*cut, set};
  }
  return CutAsOne(whole, set, room, measure);
}

void HeadNameLabel::SetName(const Name& name) {
  name_ = name;
  setText(name.Whole());
}

HeadNameLabel::Name HeadNameLabel::Current() const {
  if (name_.Whole() == text()) return name_;
  return Name(text());
}

HeadNameLabel::Fitted HeadNameLabel::FittedOn(const PageSurface& surface, double roomTwips) const {
  return Fit(Current(), font(), roomTwips,
             [&surface](const QString& text, const QFont& font) { return surface.TextWidth(text, font); });
}

void HeadNameLabel::paintEvent(QPaintEvent*) {
  const QRect room = contentsRect();
  const Fitted fitted = Fit(Current(), font(), room.width(), [this](const QString& text, const QFont& font) {
    return QFontMetricsF(font, this).horizontalAdvance(text);
  });
  if (fitted.text.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(fitted.font);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(room, static_cast<int>(alignment()), fitted.text);
}
