// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QRectF>

#include "controls/PageSurface.h"

// Draws nothing; learns how far what a page draws reaches, in twips: a text by the room its
// lines take in their box, a line by its ends, anything else by its box. Rich text is left
// out: it flows within margins of its own. A white ground shows nothing and is left out too.
class PageExtent : public PageSurface {
 public:
  // The box around all that was drawn; empty when nothing was.
  QRectF Box() const { return box_; }

  void Fill(const QRectF& box, const QColor& color) override {
    if (color != QColor(Qt::white)) Add(box);
  }
  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor&, Qt::Alignment alignment,
            bool wordWrap) override {
    if (text.trimmed().isEmpty()) return;
    const QRectF pixels(box.topLeft() / kTwipsPerLayoutPixel, box.size() / kTwipsPerLayoutPixel);
    int flags = static_cast<int>(alignment);
    if (wordWrap) flags |= Qt::TextWordWrap;
    const QRectF used = QFontMetricsF(font).boundingRect(pixels, flags, text);
    Add(QRectF(used.topLeft() * kTwipsPerLayoutPixel, used.size() * kTwipsPerLayoutPixel));
  }
  void TextAt(const QPointF& at, const QString& text, const QFont& font, const QColor&) override {
    if (text.trimmed().isEmpty()) return;
    const QFontMetricsF metrics(font);
    Add(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()) * kTwipsPerLayoutPixel));
  }
  double TextWidth(const QString& text, const QFont& font) const override {
    return QFontMetricsF(font).horizontalAdvance(text) * kTwipsPerLayoutPixel;
  }
  void Line(const QPointF& from, const QPointF& to, const QColor&, double) override {
    // A level or upright line has no width of its own here.
    Add(QRectF(from, to).normalized().adjusted(0, 0, 1e-6, 1e-6));
  }
  void Shape(ShapeKind kind, const QRectF& box, const QColor&, double, const std::optional<QColor>&) override {
    Add(ShapeBox(kind, box));
  }
  void Picture(const QRectF& box, const QImage& picture) override {
    if (!picture.isNull()) Add(box);
  }
  void Chart(const QRectF& box, const Kundali&) override { Add(box); }
  void RichText(const QRectF&, const QTextDocument&, int) override {}
  bool NewPage() override { return true; }

 private:
  void Add(const QRectF& box) {
    if (box.isEmpty()) return;
    box_ = box_.isEmpty() ? box : box_.united(box);
  }

  QRectF box_;
};
