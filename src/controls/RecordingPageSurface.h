// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextDocument>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"

// Keeps one line of text per drawing call, for tests: the call's name, its box or end points
// in whole twips, and what it draws ("text 480 840 4455 375 Ravi").
class RecordingPageSurface : public PageSurface {
 public:
  void Fill(const QRectF& box, const QColor& color) override {
    calls << QStringLiteral("fill %1 %2").arg(Box(box), color.name());
  }
  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, Qt::Alignment,
            bool) override {
    calls << QStringLiteral("text %1 %2").arg(Box(box), text);
    fonts << font;
    colors << color;
  }
  void Line(const QPointF& from, const QPointF& to, const QColor& color, double) override {
    calls << QStringLiteral("line %1 %2 %3 %4").arg(N(from.x()), N(from.y()), N(to.x()), N(to.y()));
    colors << color;
  }
  void Shape(ShapeKind kind, const QRectF& box, const QColor& border, double, const std::optional<QColor>& fill) override {
    calls << QStringLiteral("shape %1 %2").arg(static_cast<int>(kind)).arg(Box(box));
    colors << border;
    if (fill) colors << *fill;
  }
  void Picture(const QRectF& box, const QImage& picture) override {
    calls << QStringLiteral("picture %1 %2x%3").arg(Box(box)).arg(picture.width()).arg(picture.height());
  }
  void Chart(const QRectF& box, const Kundali& chart) override {
    calls << QStringLiteral("chart %1 %2").arg(Box(box), chart.objectName());
  }
  void RichText(const QRectF& box, const QTextDocument& document) override {
    calls << QStringLiteral("richtext %1 %2").arg(Box(box), document.toPlainText().left(40));
  }

  QStringList calls;
  QList<QFont> fonts;
  QList<QColor> colors;

 private:
  static QString N(double v) { return QString::number(qRound(v)); }
  static QString Box(const QRectF& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(N(r.x()), N(r.y()), N(r.width()), N(r.height()));
  }
};
