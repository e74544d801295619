// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Emblem.h"

#include <QPainter>
#include <cmath>
#include <numbers>

QPixmap Emblem(int size, qreal scale) {
  const QColor gold(240, 196, 92);
  QPixmap pixmap(QSize(size, size) * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  const qreal outer = size / 2.0 - 2.0;
  const qreal inner = outer * 0.62;
  p.setPen(QPen(Qt::white, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, outer, outer);
  p.drawEllipse(centre, inner, inner);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  for (int house = 0; house < 12; ++house) {
    const qreal angle = house * std::numbers::pi / 6.0;
    p.drawLine(centre + QPointF(inner * std::cos(angle), inner * std::sin(angle)),
               centre + QPointF(outer * std::cos(angle), outer * std::sin(angle)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawEllipse(centre, inner * 0.42, inner * 0.42);
  p.setPen(QPen(gold, 1.6));
  for (int ray = 0; ray < 8; ++ray) {
    const qreal angle = ray * std::numbers::pi / 4.0 + std::numbers::pi / 8.0;
    p.drawLine(centre + QPointF(inner * 0.55 * std::cos(angle), inner * 0.55 * std::sin(angle)),
               centre + QPointF(inner * 0.82 * std::cos(angle), inner * 0.82 * std::sin(angle)));
  }
  return pixmap;
}
