// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PageLine.h"

#include <QPainter>
#include <algorithm>

#include "controls/OleColor.h"

PageLine::PageLine(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void PageLine::SetBorderColor(quint32 color) {
  borderColor_ = color;
  update();
}

void PageLine::SetBorderWidth(int width) {
  borderWidth_ = std::max(width, 1);
  Fit();
}

void PageLine::SetEnds(const QPoint& from, const QPoint& to, const QPoint& fromPixels, const QPoint& toPixels) {
  from_ = from;
  to_ = to;
  fromPixels_ = fromPixels;
  toPixels_ = toPixels;
  Fit();
}

// The widget spans the line and half the pen on each side.
void PageLine::Fit() {
  const int pad = (borderWidth_ + 1) / 2;
  setGeometry(QRect(fromPixels_, toPixels_).normalized().adjusted(-pad, -pad, pad, pad));
  update();
}

void PageLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(OleColor::ToQColor(borderColor_, palette()), borderWidth_, Qt::SolidLine, Qt::FlatCap));
  const QPoint offset = geometry().topLeft();
  painter.drawLine(fromPixels_ - offset, toPixels_ - offset);
}
