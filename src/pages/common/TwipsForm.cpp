// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/TwipsForm.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>

#include "controls/Kundali.h"
#include "pages/common/PageLine.h"
#include "pages/common/PagePicture.h"
#include "pages/common/PageShape.h"

namespace {

const char* const kTwips = "vantrelTwips";

}  // namespace

TwipsForm::TwipsForm(const QSize& twips, QWidget* parent)
    : QWidget(parent), mapper_(TwipsMapper::ForScreen()), pageTwips_(twips) {
  setAutoFillBackground(true);
  QPalette paper = palette();
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  setPalette(paper);
  setFont(QFont(QStringLiteral("Arial"), 9));
  setFixedSize(mapper_.ToPixels(pageTwips_));
}

void TwipsForm::SetPageTwips(const QSize& twips) {
  pageTwips_ = twips;
  setFixedSize(mapper_.ToPixels(twips));
}

QLabel* TwipsForm::AddLabel(const QString& name, const QRect& twips, const QString& text, QWidget* container) {
  auto* label = new QLabel(text, Container(container));
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(label, twips);
  return label;
}

PageLine* TwipsForm::AddLine(const QString& name, const QPoint& from, const QPoint& to, QWidget* container) {
  auto* line = new PageLine(Container(container));
  line->setObjectName(name);
  PlaceLine(line, from, to);
  return line;
}

PageShape* TwipsForm::AddShape(const QString& name, PageSurface::ShapeKind kind, const QRect& twips,
                               QWidget* container) {
  auto* shape = new PageShape(kind, Container(container));
  shape->setObjectName(name);
  Place(shape, twips);
  return shape;
}

PagePicture* TwipsForm::AddPicture(const QString& name, const QRect& twips, const QImage& picture,
                                   QWidget* container) {
  auto* image = new PagePicture(Container(container));
  image->setObjectName(name);
  image->SetPicture(picture);
  Place(image, twips);
  return image;
}

Kundali* TwipsForm::AddChart(const QString& name, const QRect& twips, QWidget* container) {
  auto* chart = new Kundali(Container(container));
  chart->setObjectName(name);
  Place(chart, twips);
  return chart;
}

QTextEdit* TwipsForm::AddRichText(const QString& name, const QRect& twips, QWidget* container) {
  auto* text = new QTextEdit(Container(container));
  text->setObjectName(name);
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  Place(text, twips);
  return text;
}

QFrame* TwipsForm::AddFrame(const QString& name, const QRect& twips, QWidget* container) {
  auto* frame = new QFrame(Container(container));
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::NoFrame);
  Place(frame, twips);
  return frame;
}

void TwipsForm::Place(QWidget* control, const QRect& twips) {
  control->setProperty(kTwips, twips);
  control->setGeometry(mapper_.ToPixels(twips));
}

void TwipsForm::PlaceLine(PageLine* line, const QPoint& from, const QPoint& to) {
  line->SetEnds(from, to, mapper_.ToPixels(from), mapper_.ToPixels(to));
  line->setProperty(kTwips, QRect(from, to).normalized());
}

QRect TwipsForm::TwipsOf(const QWidget* control) {
  const QVariant placed = control->property(kTwips);
  if (placed.isValid()) return placed.toRect();
  return TwipsMapper::ForScreen().ToTwips(control->geometry());
}
