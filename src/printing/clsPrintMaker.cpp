// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/clsPrintMaker.h"

#include <algorithm>
#include <exception>

#include "pages/common/ReportPage.h"
#include "printing/ForwardingPageSurface.h"
#include "printing/PageExtent.h"
#include "printing/PaperDocument.h"
#include "shell/frmMessage.h"
#include "state/AppState.h"

namespace {

// Paper has no room to let a long caption run past its box: it is broken at its words and
// set from the left edge. A caption whose every line fits keeps its alignment.
class PaperRules : public ForwardingPageSurface {
 public:
  using ForwardingPageSurface::ForwardingPageSurface;

  void Text(const QRectF& box, const QString& text, const QFont& font, const QColor& color, Qt::Alignment alignment,
            bool wordWrap) override {
    double widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, TextWidth(line, font));
    if (widest > box.width()) {
      alignment = (alignment & Qt::AlignVertical_Mask) | Qt::AlignLeft;
      wordWrap = true;
    }
    Below().Text(box, text, font, color, alignment, wordWrap);
  }
};

}  // namespace

clsPrintMaker::clsPrintMaker(PaperDocument& printer, QWidget* owner, bool reportFailures)
    : printer_(printer), owner_(owner), reportFailures_(reportFailures) {}

bool clsPrintMaker::PrintForm(const ReportPage& Formy) {
  if (AppState::Current().PrintAborted == -1) return false;
  bool drawn = false;
  try {
    // The page is fitted to the paper by how far its drawing reaches.
    PageExtent extent;
    PaperRules measured(extent);
    Formy.Walk(measured, QPointF(0, kPaperTop));
    printer_.FitPage(extent.Box());
    PageSurface* page = printer_.Page();
    if (page) {
      PaperRules paper(*page);
      Formy.Walk(paper, QPointF(0, kPaperTop));
      drawn = true;
    }
  } catch (const std::exception&) {
    drawn = false;
  }
  if (!drawn) Failed();
  return drawn;
}

void clsPrintMaker::Failed() {
  if (reportFailures_) frmMessage::OfRun().ShowMessage(12, 126, owner_, false);
  AppState::Current().PrintAborted = -1;
}
