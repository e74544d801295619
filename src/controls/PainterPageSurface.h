// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTransform>

#include "controls/Kundali.h"
#include "controls/PageSurface.h"

class QPainter;

// A page surface over an open painter: a printer page, a PDF page or a picture. Twips become
// the device's units by its resolution (a PDF writer at 254 dots per inch counts tenths of a
// millimetre); fonts keep their point sizes. `origin` is where the page's top left corner
// lies, in device units.
class PainterPageSurface : public PageSurface {
 public:
  PainterPageSurface(QPainter& painter, Kundali::Target target, QPointF origin = QPointF());

  void Fill(const QRectF& box, const QColor& color) override;
  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment,
            bool wordWrap) override;
  void TextAt(const QPointF& at, const QString& text, const QFont& font, const QColor& color) override;
  double TextWidth(const QString& text, const QFont& font) const override;
  double LineHeight(const QFont& font) const override;
  void Line(const QPointF& from, const QPointF& to, const QColor& color, double width) override;
  void Shape(ShapeKind kind, const QRectF& box, const QColor& border, double borderWidth,
             const std::optional<QColor>& fill) override;
  void Picture(const QRectF& box, const QImage& picture) override;
  void Chart(const QRectF& box, const Kundali& chart) override;
  void RichText(const QRectF& box, const QTextDocument& document, int page) override;
  // Starts a new page when the painter is open on a printer or a PDF writer.
  bool NewPage() override;

  // A further mapping of everything drawn, fonts and pens included, onto the device: the fit
  // of a page to its paper. TextWidth stays in the page's own twips.
  void SetFit(const QTransform& fit) { fit_ = fit; }
  // False draws the pages without a letter of text, every line, shape, filling and picture
  // where it stands with them: what ink each text of the page is set on. Texts are still
  // measured.
  void SetTextsDrawn(bool drawn) { textsDrawn_ = drawn; }

  // Device units per twip.
  double Scale() const { return scaleX_; }
  // Where twips of the page fall on the device: every kind of control goes through these.
  QRectF Device(const QRectF& twips) const;
  QPointF Device(const QPointF& twips) const;

 private:
  double PenWidth(double pixels) const;
  // The font as the target draws it.
  QFont TargetFont(const QFont& font) const;

  QPainter& painter_;
  Kundali::Target target_;
  QPointF origin_;
  double scaleX_;
  double scaleY_;
  QTransform fit_;
  bool textsDrawn_ = true;
};
