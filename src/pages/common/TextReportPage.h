// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/common/ReportPage.h"
#include "predictions/TextPageSink.h"
#include "texts/PageStyle.h"

class QFrame;
class QResizeEvent;
class QTextEdit;
class TopicWriters;

// A report page of running text: the rich-text control rtfText, into which the page writes
// its title, headings and result texts at the caret while it builds itself. Each piece takes
// the fonts and colours of the page style the page was built with. Print and PDF runs flow
// the text over as many sheets as it needs, under their own page headers, so the page head of
// the form pages is not shown.
//
// The text sits 200 twips in from the left, 320 narrower than the page and 400 lower (or the
// height margin a page asks for). Pages built with the page style alone hold it in the page
// area Picture1; the result pages place it on the page itself and have no Picture1.
class TextReportPage : public ReportPage, public TextPageSink {
  Q_OBJECT

 public:
  explicit TextReportPage(const PageStyle& style, QWidget* parent = nullptr);
  // A page whose text lies on the page itself, heightMargin twips lower than the page.
  TextReportPage(const PageStyle& style, int heightMargin, QWidget* parent = nullptr);

  static constexpr int kHeightMargin = 400;

  // The text's box on a page area of the given size, in twips: 200 in from the left, 320
  // narrower and heightMargin lower than the area, and never of negative size.
  static QRect TextArea(const QSize& areaTwips, int heightMargin = kHeightMargin);

  // Hands the text to a print or PDF run (the modes of TopicOutput).
  void OutputTopic(int mode, TopicWriters& writers);
  // Makes the page, shown on screen, tall enough for its whole text and never shorter than
  // a sheet, so the work area's scroll bar is the only one.
  void FitToText();

  // Appends a piece in its style at the caret: a title in the heading font with the weight
  // the language gives headings, a heading, or a body text.
  void Write(TextStyle style, const QString& text) override;

  QFrame* Picture1 = nullptr;
  QTextEdit* rtfText;

 protected:
  const PageStyle& Style() const { return style_; }
  // Inserts the text at the caret in the style set last.
  void InsertText(const QString& text);
  // The page's opening: an empty line, the title and an empty line, in the title style.
  void PutTitle(const QString& text);
  // A heading in the sub-heading style, then one line end.
  void PutHead(const QString& text);
  // A body text in the body style, then two line ends; an empty text keeps its line ends.
  void PutText(const QString& text);
  // Puts the caret back at the start and shows the first line.
  void CaretToStart();

  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();
  // The text box without scroll bars of its own.
  void FollowTheText();

  PageStyle style_;
  int heightMargin_ = kHeightMargin;
};
