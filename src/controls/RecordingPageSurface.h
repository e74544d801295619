// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QStringList>
#include <QTextDocument>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"

// Keeps one line of text per drawing call, for tests: the call's name, its box or end points
// in whole twips, and what it draws ("text 480 840 4455 375 Ravi"). Each call's box is kept
// unrounded too, at the same index.
class RecordingPageSurface : public PageSurface {
 public:
  void Fill(const QRectF& box, const QColor& color) override {
    calls << QStringLiteral("fill %1 %2").arg(Box(box), color.name());
    boxes << box;
  }
  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment,
            bool wordWrap) override {
    calls << QStringLiteral("text %1 %2").arg(Box(box), text);
    boxes << box;
    fonts << font;
    colors << color;
    alignments << alignment;
    wraps << wordWrap;
  }
  void TextAt(const QPointF& at, const QString& text, const QFont& font, const QColor& color) override {
    calls << QStringLiteral("textat %1 %2 %3").arg(N(at.x()), N(at.y()), text);
    boxes << QRectF(at, QSizeF());
    fonts << font;
    colors << color;
  }
  // A fixed width per character when one is set, else the font's own measure on a 96-dot inch.
  double TextWidth(const QString& text, const QFont& font) const override {
    if (charWidth > 0) return charWidth * text.size();
    return QFontMetricsF(font).horizontalAdvance(text) * kTwipsPerLayoutPixel;
  }
  void Line(const QPointF& from, const QPointF& to, const QColor& color, double) override {
    calls << QStringLiteral("line %1 %2 %3 %4").arg(N(from.x()), N(from.y()), N(to.x()), N(to.y()));
    boxes << QRectF(from, to);
    colors << color;
  }
  void Shape(ShapeKind kind, const QRectF& box, const QColor& border, double, const std::optional<QColor>& fill) override {
    calls << QStringLiteral("shape %1 %2").arg(static_cast<int>(kind)).arg(Box(box));
    boxes << box;
    colors << border;
    if (fill) colors << *fill;
  }
  void Picture(const QRectF& box, const QImage& picture) override {
    calls << QStringLiteral("picture %1 %2x%3").arg(Box(box)).arg(picture.width()).arg(picture.height());
    boxes << box;
  }
  void Chart(const QRectF& box, const Kundali& chart) override {
    calls << QStringLiteral("chart %1 %2").arg(Box(box), chart.objectName());
    boxes << box;
  }
  void RichText(const QRectF& box, const QTextDocument& document, int page) override {
    calls << QStringLiteral("richtext %1 %2").arg(Box(box), document.toPlainText().left(40));
    if (page > 0) calls.last() += QStringLiteral(" page %1").arg(page);
    boxes << box;
  }
  bool NewPage() override {
    calls << QStringLiteral("newpage");
    boxes << QRectF();
    return !refuseNewPage;
  }

  QStringList calls;
  // The unrounded box of each call (a text at a point: an empty box there; a line: its ends).
  QList<QRectF> boxes;
  QList<QFont> fonts;
  QList<QColor> colors;
  QList<Qt::Alignment> alignments;
  QList<bool> wraps;
  double charWidth = 0;
  bool refuseNewPage = false;

 private:
  static QString N(double v) { return QString::number(qRound(v)); }
  static QString Box(const QRectF& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(N(r.x()), N(r.y()), N(r.width()), N(r.height()));
  }
};
