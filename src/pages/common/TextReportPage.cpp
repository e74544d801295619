// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/TextReportPage.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "pages/common/PageStyleSetters.h"
#include "pages/common/TopicOutput.h"

namespace {

constexpr int kTextLeft = 200;
constexpr int kWidthMargin = 320;

}  // namespace

TextReportPage::TextReportPage(const PageStyle& style, QWidget* parent) : ReportPage(parent), style_(style) {
  // The text fills the page; print runs put their own header over each sheet.
  for (QWidget* head : std::initializer_list<QWidget*>{lblName, lblSymbol, lblPageNo, Shape5, Line1, Line9}) {
    head->hide();
  }
  Picture1 = AddFrame(QStringLiteral("Picture1"), QRect(QPoint(0, 0), PageTwips()));
  Picture1->setAutoFillBackground(true);
  rtfText = AddRichText(QStringLiteral("rtfText"), TextArea(PageTwips()), Picture1);
  FollowTheText();
  LayOut();
}

TextReportPage::TextReportPage(const PageStyle& style, int heightMargin, QWidget* parent)
    : ReportPage(parent), style_(style), heightMargin_(heightMargin) {
  for (QWidget* head : std::initializer_list<QWidget*>{lblName, lblSymbol, lblPageNo, Shape5, Line1, Line9}) {
    head->hide();
  }
  rtfText = AddRichText(QStringLiteral("rtfText"), TextArea(PageTwips(), heightMargin_));
  FollowTheText();
  LayOut();
}

void TextReportPage::FollowTheText() {
  // On screen the work area scrolls the page (FitToText): the text box has no scroll bar of
  // its own, so the page shows one.
  rtfText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rtfText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextReportPage::FitToText() {
  const int textTwips = static_cast<int>(std::ceil(Mapper().YTwips(rtfText->document()->size().height())));
  const int height = std::max(kPageHeight, textTwips + heightMargin_);
  if (height != PageTwips().height()) SetPageTwips(QSize(PageTwips().width(), height));
}

QRect TextReportPage::TextArea(const QSize& areaTwips, int heightMargin) {
  return QRect(kTextLeft, 0, std::max(0, areaTwips.width() - kWidthMargin),
               std::max(0, areaTwips.height() - heightMargin));
}

void TextReportPage::OutputTopic(int mode, TopicWriters& writers) {
  Functions2::OutputTopicText(*rtfText, *this, mode, writers);
}

void TextReportPage::Write(TextStyle style, const QString& text) {
  switch (style) {
    case TextStyle::Title: Functions2::SetTextTitleFont(rtfText, style_, style_.Fonts.HeadBold); break;
    case TextStyle::Heading: Functions2::SetTextHeadingFont(rtfText, style_); break;
    case TextStyle::Body: Functions2::SetTextBodyFont(rtfText, style_); break;
  }
  InsertText(text);
}

void TextReportPage::InsertText(const QString& text) { rtfText->insertPlainText(text); }

void TextReportPage::PutTitle(const QString& text) { TextPage::PutTitle(*this, text); }

void TextReportPage::PutHead(const QString& text) { TextPage::PutHead(*this, text); }

void TextReportPage::PutText(const QString& text) { TextPage::PutText(*this, text); }

void TextReportPage::CaretToStart() {
  rtfText->moveCursor(QTextCursor::Start);
  rtfText->verticalScrollBar()->setValue(0);
}

void TextReportPage::resizeEvent(QResizeEvent* event) {
  ReportPage::resizeEvent(event);
  LayOut();
}

void TextReportPage::LayOut() {
  // The page area takes the whole page; the text keeps its margins inside it.
  if (Picture1) Place(Picture1, QRect(QPoint(0, 0), PageTwips()));
  Place(rtfText, TextArea(PageTwips(), heightMargin_));
}
