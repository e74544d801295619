// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QTransform>
#include <memory>

#include "controls/Kundali.h"

class PageSurface;
class PainterPageSurface;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

// One document of a print or PDF run on a paged device (a PDF writer) or,
// for tests, on a surface that is open already. The device opens at the first drawing. A page
// break asked for is made only when something is drawn after it, so the break that follows a
// run's last page leaves no empty sheet, and a break before anything was drawn is none.
// What is drawn through Page() is fitted to the paper (see Fit), so that a report page comes
// out whole, and centred, on A4 and Letter alike.
class PaperDocument {
 public:
  // `pageTop` is how far down, in twips, the writer sets the controls of its pages.
  PaperDocument(QPagedPaintDevice& device, Kundali::Target target, double pageTop = 0);
  explicit PaperDocument(PageSurface& surface);
  ~PaperDocument();
  PaperDocument(const PaperDocument&) = delete;
  PaperDocument& operator=(const PaperDocument&) = delete;

  // The current page, ready to draw on: the document is opened, or the break asked for is
  // made, first. Null when the device refuses either. What is drawn here is fitted to the
  // paper by the extent last given to FitPage.
  PageSurface* Page();
  // How far, in twips, what is drawn next through Page() reaches: the fit to the paper is
  // made for it.
  void FitPage(const QRectF& extent) { extent_ = extent; }

  // Room kept free on every side of the sheet, in millimetres, whatever the device's margins:
  // wider than the 6.35 mm that many printers cannot print on, with room for the width of the
  // outermost strokes.
  static constexpr double kLeastMargin = 9.0;
  // Room, in millimetres, kept inside the device's printable area.
  static constexpr double kStrokeRoom = 0.5;
  // Where a page whose drawing reaches over `extent` (twips) goes on paper of that layout,
  // in the device's units (`dpi` of them to the inch) from the top left of the printable
  // area. The drawing is centred across the sheet, between equal side margins, and stands as
  // high on the sheet as the page has it, whatever the printable area, so that a printer and
  // a PDF file put a page in one place; a page wider or longer than the printable area is
  // scaled down to fit, the same factor across and down (never up), about the height `anchor`
  // (twips), which stays where the page has it, as does everything when nothing is scaled.
  // Only a drawing that starts above the printable area, or within the least margin of the
  // sheet's top, is moved down.
  static QTransform Fit(const QPageLayout& paper, double dpi, const QRectF& extent, double anchor);
  // False leaves every text out of the pages drawn on the device (see
  // PainterPageSurface::SetTextsDrawn).
  void SetTextsDrawn(bool drawn) { textsDrawn_ = drawn; }
  // What is drawn next goes on a fresh page.
  void BreakPage();
  bool BreakPending() const { return breakPending_; }
  // True once the document has been opened.
  bool Open() const { return surface_ != nullptr; }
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
  double pageTop_ = 0;
  QRectF extent_;
  PageSurface* surface_ = nullptr;
  PageSurface* given_ = nullptr;
  bool breakPending_ = false;
  int pages_ = 0;
  bool textsDrawn_ = true;
};
