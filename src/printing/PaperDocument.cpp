// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PaperDocument.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

#include "controls/PainterPageSurface.h"
#include "pages/common/ReportPage.h"

PaperDocument::PaperDocument(QPagedPaintDevice& device, Kundali::Target target, double pageTop)
    : device_(&device), target_(target), pageTop_(pageTop) {}

PaperDocument::PaperDocument(PageSurface& surface) : given_(&surface) {}

PaperDocument::~PaperDocument() {
  if (painter_ && painter_->isActive()) painter_->end();
}

QTransform PaperDocument::Fit(const QPageLayout& paper, double dpi, const QRectF& extent, double anchor) {
  if (extent.isEmpty()) return QTransform();
  const double perPoint = dpi / 72.0;
  const double perTwip = dpi / 1440.0;
  const QRectF sheet = paper.fullRectPoints().toRectF();
  const QRectF printable = paper.paintRectPoints().toRectF();
  // The sheet, its printable area and the drawing from the sheet's corner, in device units.
  const QRectF whole(QPointF(), sheet.size() * perPoint);
  const QRectF area((printable.topLeft() - sheet.topLeft()) * perPoint, printable.size() * perPoint);
  const QRectF drawn(extent.topLeft() * perTwip, extent.size() * perTwip);
  const double least = kLeastMargin / 25.4 * dpi;
  // Strokes and letters reach a little past the extent measured for them; the printable
  // area's edge keeps that much room too, so that a printer cuts none of them.
  const double room = kStrokeRoom / 25.4 * dpi;
  // The wider of the two side margins stands on both sides.
  const double side = std::max({area.left() + room, whole.right() - area.right() + room, least});
  const double across = whole.width() - 2 * side;
  const double pivot = anchor * perTwip;
  const double highest = std::max(area.top() + room, least);
  const double lowest = std::min(area.bottom() - room, whole.bottom() - least);
  double scale = std::min(1.0, across / drawn.width());
  if (drawn.bottom() > pivot && drawn.bottom() > lowest) {
    scale = std::min(scale, (lowest - pivot) / (drawn.bottom() - pivot));
  }
  // The page stands where it stands on a sheet printable to its edges; a printer that cannot
  // print that high has it moved down, scaled further when it then reaches too low.
  const auto topAt = [&](double factor) { return pivot + (drawn.top() - pivot) * factor; };
  if (topAt(scale) < highest && highest + drawn.height() * scale > lowest) {
    scale = std::min(scale, (lowest - highest) / drawn.height());
  }
  scale = std::max(scale, 0.01);
  const double down = std::max(0.0, highest - topAt(scale));
  const double dx = whole.center().x() - area.left() - drawn.center().x() * scale;
  return QTransform(scale, 0, 0, scale, dx, pivot * (1 - scale) + down - area.top());
}

PageSurface* PaperDocument::Page() {
  if (!surface_) {
    if (given_) {
      surface_ = given_;
    } else {
      auto painter = std::make_unique<QPainter>();
      if (!painter->begin(device_)) return nullptr;
      painter_ = std::move(painter);
      painterSurface_ = std::make_unique<PainterPageSurface>(*painter_, target_);
      painterSurface_->SetTextsDrawn(textsDrawn_);
      surface_ = painterSurface_.get();
    }
    breakPending_ = false;
    pages_ = 1;
  }
  if (breakPending_) {
    breakPending_ = false;
    if (!surface_->NewPage()) return nullptr;
    ++pages_;
  }
  if (painterSurface_) {
    painterSurface_->SetFit(
        Fit(device_->pageLayout(), device_->logicalDpiX(), extent_, ReportPage::Head::kRuleY + pageTop_));
  }
  return surface_;
}

void PaperDocument::BreakPage() {
  if (surface_) breakPending_ = true;
}

bool PaperDocument::End() {
  breakPending_ = false;
  bool ended = true;
  if (painter_) ended = painter_->end();
  const bool ok = ended;
  painterSurface_.reset();
  painter_.reset();
  surface_ = nullptr;
  return ok;
}
