// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PaperDocument;
class QWidget;
class ReportPage;

// Puts loaded report pages on the sheets of the printer's document. It walks each page's
// controls as the screen shows them, 200 twips lower, and sets a caption that is wider than
// its label's box from the box's left edge, broken at its words.
class clsPrintMaker {
 public:
  // Printer offset of every page drawn, in twips down from the top of the printable area.
  static constexpr double kPaperTop = 200;

  // `owner` is the window a failure message shows over; with `reportFailures` false the
  // caller reports a failure itself.
  explicit clsPrintMaker(PaperDocument& printer, QWidget* owner = nullptr, bool reportFailures = true);

  // Draws the page's visible controls on the current sheet; true when it was drawn whole.
  // Nothing is drawn, and no sheet is opened, while PrintAborted is -1. When the printer
  // refuses the document or the page, reports an error, or the walk fails, the rest of the
  // page is dropped, message 12 shows (titled 126) and PrintAborted becomes -1.
  bool PrintForm(const ReportPage& Formy);

 private:
  void Failed();

  PaperDocument& printer_;
  QWidget* owner_;
  bool reportFailures_;
};
