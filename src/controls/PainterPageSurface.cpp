// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PainterPageSurface.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <memory>

QRectF PageSurface::ShapeBox(ShapeKind kind, const QRectF& box) {
  if (kind != ShapeKind::Square && kind != ShapeKind::Circle && kind != ShapeKind::RoundedSquare) return box;
  const double side = std::min(box.width(), box.height());
  QRectF square(0, 0, side, side);
  square.moveCenter(box.center());
  return square;
}

double PageSurface::LineHeight(const QFont& font) const {
  return QFontMetricsF(font).height() * kTwipsPerLayoutPixel;
}

namespace {

// The painter's state for one drawing call, with the surface's fit applied over whatever
// mapping the painter has.
class Fitted {
 public:
  Fitted(QPainter& painter, const QTransform& fit) : painter_(painter) {
    painter_.save();
    if (!fit.isIdentity()) painter_.setWorldTransform(fit, true);
  }
  ~Fitted() { painter_.restore(); }
  Fitted(const Fitted&) = delete;
  Fitted& operator=(const Fitted&) = delete;

 private:
  QPainter& painter_;
};

}  // namespace

PainterPageSurface::PainterPageSurface(QPainter& painter, Kundali::Target target, QPointF origin)
    : painter_(painter), target_(target), origin_(origin) {
  const QPaintDevice* device = painter.device();
  scaleX_ = (device ? device->logicalDpiX() : 96) / 1440.0;
  scaleY_ = (device ? device->logicalDpiY() : 96) / 1440.0;
}

QRectF PainterPageSurface::Device(const QRectF& twips) const {
  return QRectF(origin_.x() + twips.x() * scaleX_, origin_.y() + twips.y() * scaleY_, twips.width() * scaleX_,
                twips.height() * scaleY_);
}

QPointF PainterPageSurface::Device(const QPointF& twips) const {
  return QPointF(origin_.x() + twips.x() * scaleX_, origin_.y() + twips.y() * scaleY_);
}

// A pixel is 15 twips; no pen is thinner than one device unit.
double PainterPageSurface::PenWidth(double pixels) const { return std::max(1.0, std::max(pixels, 1.0) * 15.0 * scaleX_); }

void PainterPageSurface::Fill(const QRectF& box, const QColor& color) {
  const Fitted fitted(painter_, fit_);
  painter_.fillRect(Device(box), color);
}

QFont PainterPageSurface::TargetFont(const QFont& font) const {
  QFont drawn = target_ == Kundali::Target::Pdf ? Kundali::PdfFont(font) : font;
  // Every property as the font states it: the painter would otherwise fill the ones it only
  // inherited (a rich text's family, say) from its own font, and draw in another face than
  // the one measured.
  drawn.setResolveMask(QFont::AllPropertiesResolved);
  return drawn;
}

void PainterPageSurface::Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color,
                              Qt::Alignment alignment, bool wordWrap) {
  if (!textsDrawn_) return;
  const Fitted fitted(painter_, fit_);
  painter_.setFont(TargetFont(font));
  painter_.setPen(color);
  int flags = static_cast<int>(alignment);
  if (wordWrap) flags |= Qt::TextWordWrap;
  painter_.drawText(Device(box), flags, text);
}

void PainterPageSurface::TextAt(const QPointF& at, const QString& text, const QFont& font, const QColor& color) {
  if (!textsDrawn_) return;
  const Fitted fitted(painter_, fit_);
  painter_.setFont(TargetFont(font));
  painter_.setPen(color);
  painter_.drawText(Device(at) + QPointF(0, painter_.fontMetrics().ascent()), text);
}

double PainterPageSurface::TextWidth(const QString& text, const QFont& font) const {
  const QFontMetricsF metrics(TargetFont(font), painter_.device());
  return metrics.horizontalAdvance(text) / scaleX_;
}

double PainterPageSurface::LineHeight(const QFont& font) const {
  const QFontMetricsF metrics(TargetFont(font), painter_.device());
  return metrics.height() / scaleY_;
}

void PainterPageSurface::Line(const QPointF& from, const QPointF& to, const QColor& color, double width) {
  const Fitted fitted(painter_, fit_);
  painter_.setPen(QPen(color, PenWidth(width), Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(Device(from), Device(to));
}

void PainterPageSurface::Shape(ShapeKind kind, const QRectF& box, const QColor& border, double borderWidth,
                               const std::optional<QColor>& fill) {
  const Fitted fitted(painter_, fit_);
  painter_.setRenderHint(QPainter::Antialiasing);
  const double pen = PenWidth(borderWidth);
  // The outline stays inside the box, as on screen.
  const QRectF outline = Device(ShapeBox(kind, box)).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  painter_.setPen(QPen(border, pen));
  painter_.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
  if (IsEllipse(kind)) {
    painter_.drawEllipse(outline);
  } else if (IsRounded(kind)) {
    const double radius = std::min(outline.width(), outline.height()) / 8.0;
    painter_.drawRoundedRect(outline, radius, radius);
  } else {
    painter_.drawRect(outline);
  }
}

void PainterPageSurface::Picture(const QRectF& box, const QImage& picture) {
  if (picture.isNull()) return;
  const Fitted fitted(painter_, fit_);
  painter_.drawImage(Device(box), picture);
}

void PainterPageSurface::Chart(const QRectF& box, const Kundali& chart) {
  const Fitted fitted(painter_, fit_);
  chart.paint(painter_, Device(box), target_, textsDrawn_ ? Kundali::Layers::All : Kundali::Layers::WithoutTexts);
}

void PainterPageSurface::RichText(const QRectF& box, const QTextDocument& document, int page) {
  const QRectF target = Device(box);
  if (target.isEmpty() || !textsDrawn_) return;
  // The document is laid out at the box's size in twips' worth of screen pixels, then scaled.
  const std::unique_ptr<QTextDocument> copy = LaidOut(document, box.size());
  const double pageHeight = copy->pageSize().height();
  const Fitted fitted(painter_, fit_);
  painter_.setClipRect(target);
  painter_.translate(target.topLeft());
  painter_.scale(scaleX_ * kTwipsPerLayoutPixel, scaleY_ * kTwipsPerLayoutPixel);
  painter_.translate(0, -page * pageHeight);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRectF(QPointF(0, page * pageHeight), copy->pageSize());
  copy->documentLayout()->draw(&painter_, context);
}

bool PainterPageSurface::NewPage() {
  auto* paged = dynamic_cast<QPagedPaintDevice*>(painter_.device());
  return paged != nullptr && paged->newPage();
}
