// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PaperDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "controls/PainterPageSurface.h"

PaperDocument::PaperDocument(QPagedPaintDevice& device, Kundali::Target target) : device_(&device), target_(target) {}

PaperDocument::PaperDocument(PageSurface& surface) : given_(&surface) {}

PaperDocument::~PaperDocument() {
  if (painter_ && painter_->isActive()) painter_->end();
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
  painter_.reset();
  surface_ = nullptr;
  return ok;
}
