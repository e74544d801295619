// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/common/ReportPage.h"
#include "texts/PageStyle.h"

class QFrame;
class QResizeEvent;
class QTextEdit;
class TopicWriters;

// A report page of running text: the rich-text control rtfText on the page area Picture1,
// into which the page writes its title, headings and result texts at the caret while it
// builds itself. Each piece takes the fonts and colours of the page style the page was built
// with; the caret is never moved back, so it stays after the last text written. Print and PDF
// runs flow the text over as many sheets as it needs, under their own page headers, so the
// page head of the form pages is not shown.
class TextReportPage : public ReportPage {
  Q_OBJECT

 public:
  explicit TextReportPage(const PageStyle& style, QWidget* parent = nullptr);

  // The text's box on a page area of the given size, in twips: 200 in from the left, 320
  // narrower and 400 lower than the area, and never of negative size.
  static QRect TextArea(const QSize& areaTwips);

  // Hands the text to a print or PDF run (the modes of TopicOutput).
  void OutputTopic(int mode, TopicWriters& writers);

  QFrame* Picture1;
  QTextEdit* rtfText;

 protected:
  const PageStyle& Style() const { return style_; }
  // Inserts the text at the caret in the style set last.
  void InsertText(const QString& text);
  // A heading in the sub-heading style, then one line end.
  void PutHead(const QString& text);
  // A body text in the body style, then two line ends; an empty text keeps its line ends.
  void PutText(const QString& text);

  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();

  PageStyle style_;
};
