// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <memory>

#include "controls/Kundali.h"

class PageSurface;
class PainterPageSurface;
class QPagedPaintDevice;
class QPainter;

// One document of a print or PDF run on a paged device (the shared printer, a PDF writer) or,
// for tests, on a surface that is open already. The device opens at the first drawing. A page
// break asked for is made only when something is drawn after it, so the break that follows a
// run's last page leaves no empty sheet, and a break before anything was drawn is none.
class PaperDocument {
 public:
  PaperDocument(QPagedPaintDevice& device, Kundali::Target target);
  explicit PaperDocument(PageSurface& surface);
  ~PaperDocument();
  PaperDocument(const PaperDocument&) = delete;
  PaperDocument& operator=(const PaperDocument&) = delete;

  // The current page, ready to draw on: the document is opened, or the break asked for is
  // made, first. Null when the device refuses either.
  PageSurface* Page();
  // What is drawn next goes on a fresh page.
  void BreakPage();
  bool BreakPending() const { return breakPending_; }
  // True once the document has been opened.
  bool Open() const { return surface_ != nullptr; }
  // True when the device reports that it has failed (a printer in its error state).
  bool Failed() const;
  // The pages begun so far: the first drawing opens page 1, each break made one more.
  int Pages() const { return pages_; }
  // Ends the document; true when it was written out without a failure. A document that was
  // never opened ends without one.
  bool End();

  // The printer's text font as the last drawing left it; page headers change it.
  QFont Font;

 private:
  QPagedPaintDevice* device_ = nullptr;
  Kundali::Target target_ = Kundali::Target::Paper;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<PainterPageSurface> painterSurface_;
  PageSurface* surface_ = nullptr;
  PageSurface* given_ = nullptr;
  bool breakPending_ = false;
  int pages_ = 0;
};
