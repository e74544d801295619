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
#include <memory>
#include <optional>

class Kundali;
class QTextBlock;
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
  // One line of text whose line box has its top left corner at `at`.
  virtual void TextAt(const QPointF& at, const QString& text, const QFont& font, const QColor& color) = 0;
  // How far the text reaches in the font, in twips.
  virtual double TextWidth(const QString& text, const QFont& font) const = 0;
  // How high a line of the font stands, in twips: on a 96-dot inch unless the surface knows
  // its device.
  virtual double LineHeight(const QFont& font) const;
  virtual void Line(const QPointF& from, const QPointF& to, const QColor& color, double width) = 0;
  // A shape's outline and, when given, its filling.
  virtual void Shape(ShapeKind kind, const QRectF& box, const QColor& border, double borderWidth,
                     const std::optional<QColor>& fill) = 0;
  // A picture stretched over its box.
  virtual void Picture(const QRectF& box, const QImage& picture) = 0;
  virtual void Chart(const QRectF& box, const Kundali& chart) = 0;
  // One page of a rich text laid out in pages of its box's size; page 0 is what the box
  // shows on screen.
  virtual void RichText(const QRectF& box, const QTextDocument& document, int page) = 0;
  // Ends the page: what is drawn next goes on a fresh one. False when the device refuses.
  virtual bool NewPage() = 0;

  // The outline a shape of that kind takes in its box.
  static QRectF ShapeBox(ShapeKind kind, const QRectF& box);
  static bool IsRounded(ShapeKind kind) {
    return kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare;
  }
  static bool IsEllipse(ShapeKind kind) { return kind == ShapeKind::Oval || kind == ShapeKind::Circle; }
  // A copy of the document laid out in pages of the box's size (twips), as every surface
  // draws it: the caller learns its page count from it. A heading that would stand at the
  // foot of a page without the next two lines of text under it starts the next page instead,
  // and empty lines at the top of a page take no room.
  static std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& document, const QSizeF& box);
  // The pages of a laid-out document up to the one holding its last line with something on
  // it: closing empty lines that run onto a further page leave it out. 0 for a text with
  // nothing to show.
  static int PagesWithText(const QTextDocument& laidOut);
  // A heading of a text page: a paragraph with something in it, in bold, or in a larger type
  // than the next paragraph with something in it.
  static bool IsHeading(const QTextBlock& block);
  // Twips of the layout's unit: rich text is laid out in pixels of a 96-dot inch.
  static constexpr double kTwipsPerLayoutPixel = 15.0;
};
