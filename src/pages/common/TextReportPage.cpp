// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/TextReportPage.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <algorithm>

#include "engine/Functions.h"
#include "pages/common/PageLine.h"
#include "pages/common/PageShape.h"
#include "texts/ui/PageStyleSetters.h"
#include "texts/ui/TopicOutput.h"

namespace {

constexpr int kTextLeft = 200;
constexpr int kWidthMargin = 320;
constexpr int kHeightMargin = 400;

}  // namespace

TextReportPage::TextReportPage(const PageStyle& style, QWidget* parent) : ReportPage(parent), style_(style) {
  // The text fills the page; print runs put their own header over each sheet.
  for (QWidget* head : std::initializer_list<QWidget*>{lblName, lblSymbol, lblPageNo, Shape5, Line1, Line9}) {
    head->hide();
  }
  Picture1 = AddFrame(QStringLiteral("Picture1"), QRect(QPoint(0, 0), PageTwips()));
  Picture1->setAutoFillBackground(true);
  rtfText = AddRichText(QStringLiteral("rtfText"), TextArea(PageTwips()), Picture1);
  LayOut();
}

QRect TextReportPage::TextArea(const QSize& areaTwips) {
  return QRect(kTextLeft, 0, std::max(0, areaTwips.width() - kWidthMargin),
               std::max(0, areaTwips.height() - kHeightMargin));
}

void TextReportPage::OutputTopic(int mode, TopicWriters& writers) {
  Functions2::OutputTopicText(*rtfText, *this, mode, writers);
}

void TextReportPage::InsertText(const QString& text) { rtfText->insertPlainText(text); }

void TextReportPage::PutHead(const QString& text) {
  Functions2::SetTextHeadingFont(rtfText, style_);
  InsertText(text + Functions::NewLines(1));
}

void TextReportPage::PutText(const QString& text) {
  Functions2::SetTextBodyFont(rtfText, style_);
  InsertText(text + Functions::NewLines(2));
}

void TextReportPage::resizeEvent(QResizeEvent* event) {
  ReportPage::resizeEvent(event);
  LayOut();
}

void TextReportPage::LayOut() {
  // The page area takes the whole page; the text keeps its margins inside it.
  Place(Picture1, QRect(QPoint(0, 0), PageTwips()));
  Place(rtfText, TextArea(PageTwips()));
}
