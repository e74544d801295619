// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PaperDocument.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "controls/PainterPageSurface.h"
#include "pages/common/ReportPage.h"

PaperDocument::PaperDocument(QPagedPaintDevice& device, Kundali::Target target, const QSizeF& page)
    : device_(&device), target_(target), page_(page) {}

PaperDocument::PaperDocument(PageSurface& surface) : given_(&surface) {}

PaperDocument::~PaperDocument() {
  if (painter_ && painter_->isActive()) painter_->end();
}

QSizeF PaperDocument::ReportSheet() { return QSizeF(ReportPage::kPageWidth, ReportPage::kPageHeight); }

QTransform PaperDocument::Fit(const QPageLayout& paper, double dpi, const QSizeF& page) {
  const double perPoint = dpi / 72.0;
  const QRectF sheet = paper.fullRectPoints().toRectF();
  const QRectF printable = paper.paintRectPoints().toRectF();
  const QRectF whole(sheet.topLeft() * perPoint, sheet.size() * perPoint);
  const QRectF area(printable.topLeft() * perPoint, printable.size() * perPoint);
  const QSizeF laidOut = page * (dpi / 1440.0);
  if (!(laidOut.width() > 0 && laidOut.height() > 0)) return QTransform();
  // The wider of the two side margins stands on both sides.
  const double side = std::max(area.left() - whole.left(), whole.right() - area.right());
  const double across = whole.width() - 2 * side;
  const double scale = std::min({1.0, across / laidOut.width(), area.height() / laidOut.height()});
  const double left = whole.left() + (whole.width() - laidOut.width() * scale) / 2 - area.left();
  return QTransform(scale, 0, 0, scale, left, 0);
}

PageSurface* PaperDocument::Page() {
  if (!Sheet()) return nullptr;
  return given_ ? given_ : painterSurface_.get();
}

PageSurface* PaperDocument::Sheet() {
  if (!surface_) {
    if (given_) {
      surface_ = given_;
    } else {
      auto painter = std::make_unique<QPainter>();
      if (!painter->begin(device_)) return nullptr;
      painter_ = std::move(painter);
      painterSurface_ = std::make_unique<PainterPageSurface>(*painter_, target_);
      painterSurface_->SetFit(Fit(device_->pageLayout(), device_->logicalDpiX(), page_));
      sheetSurface_ = std::make_unique<PainterPageSurface>(*painter_, target_);
      surface_ = sheetSurface_.get();
    }
    breakPending_ = false;
  }
  if (breakPending_) {
    breakPending_ = false;
    if (!surface_->NewPage()) return nullptr;
  }
  return surface_;
}

void PaperDocument::BreakPage() {
  if (surface_) breakPending_ = true;
}

bool PaperDocument::Failed() const {
  const auto* printer = dynamic_cast<const QPrinter*>(device_);
  return printer != nullptr && printer->printerState() == QPrinter::Error;
}

bool PaperDocument::End() {
  breakPending_ = false;
  bool ended = true;
  if (painter_) ended = painter_->end();
  const bool ok = ended && !Failed();
  painterSurface_.reset();
  sheetSurface_.reset();
  painter_.reset();
  surface_ = nullptr;
  return ok;
}
