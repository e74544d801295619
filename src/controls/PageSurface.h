// SPDX-License-Identifier: GPL-3.0-or-later
// Paper for a report page: what the page walker draws each control of a page on. Positions
// and sizes are twips (1/1440 inch) from the page's top left corner; line and border widths
// are pixels of 1/96 inch, as the chart control counts them. The printer and the PDF file
// get a surface over a QPainter; tests record the calls.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

class Kundali;
class QTextDocument;

class PageSurface {
 public:
  // The outlines a shape control can take; a square or circle is the largest one that fits
  // its box, centred in it.
  enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

  virtual ~PageSurface() = default;

  // A box filled with one colour (an opaque label's ground).
  virtual void Fill(const QRectF& box, const QColor& color) = 0;
  // Text in its box, aligned and wrapped at the box's width when asked.
  virtual void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                    Qt::Alignment alignment, bool wordWrap) = 0;
  virtual void Line(const QPointF& from, const QPointF& to, const QColor& color, double width) = 0;
  // A shape's outline and, when given, its filling.
  virtual void Shape(ShapeKind kind, const QRectF& box, const QColor& border, double borderWidth,
                     const std::optional<QColor>& fill) = 0;
  // A picture stretched over its box.
  virtual void Picture(const QRectF& box, const QImage& picture) = 0;
  virtual void Chart(const QRectF& box, const Kundali& chart) = 0;
  // The part of a rich text that its box shows.
  virtual void RichText(const QRectF& box, const QTextDocument& document) = 0;

  // The outline a shape of that kind takes in its box.
  static QRectF ShapeBox(ShapeKind kind, const QRectF& box);
  static bool IsRounded(ShapeKind kind) {
    return kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare;
  }
  static bool IsEllipse(ShapeKind kind) { return kind == ShapeKind::Oval || kind == ShapeKind::Circle; }
};
