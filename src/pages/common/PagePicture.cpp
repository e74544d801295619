// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/PagePicture.h"

#include <QPainter>

PagePicture::PagePicture(QWidget* parent) : QWidget(parent) {}

void PagePicture::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PagePicture::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture_);
}
