// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/KundaliMapping.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "controls/KundaliLayout.h"
#include "platform/Numeric.h"

KundaliMapping::KundaliMapping(const QRectF& target, double dpiX, double dpiY, Rounding rounding)
    : target_(target), dpiX_(dpiX), dpiY_(dpiY), rounding_(rounding) {}

int KundaliMapping::Whole(double v) const {
  return rounding_ == Rounding::Truncate ? static_cast<int>(std::trunc(v)) : Numeric::ToInt32(v);
}

QPointF KundaliMapping::ToDevice(const QPointF& units) const {
  return QPointF(target_.left() + units.x() * target_.width() / KundaliLayout::kScale,
                 target_.top() + units.y() * target_.height() / KundaliLayout::kScale);
}

QPoint KundaliMapping::Point(const QPointF& units) const {
  const QPointF p = ToDevice(units);
  return QPoint(Whole(p.x()), Whole(p.y()));
}

QRect KundaliMapping::FromEdges(double left, double top, double right, double bottom) const {
  const int l = Whole(left);
  const int t = Whole(top);
  return QRect(l, t, Whole(right) - l, Whole(bottom) - t);
}

QRect KundaliMapping::Box(const QRectF& units) const {
  const QPointF a = ToDevice(units.topLeft());
  const QPointF b = ToDevice(units.bottomRight());
  return FromEdges(a.x(), a.y(), b.x(), b.y());
}

QLineF KundaliMapping::Line(const QLineF& units) const {
  return QLineF(Point(units.p1()), Point(units.p2()));
}

QRect KundaliMapping::TwipsBox(const QRectF& twips) const {
  const double sx = dpiX_ / 1440.0;
  const double sy = dpiY_ / 1440.0;
  return FromEdges(target_.left() + twips.left() * sx, target_.top() + twips.top() * sy,
                   target_.left() + twips.right() * sx, target_.top() + twips.bottom() * sy);
}

double KundaliMapping::PixelWidth(double pixels) const {
  return std::max(1.0, std::round(pixels * dpiX_ / 96.0));
}

QRectF KundaliMapping::Placed(const QPaintDevice& device, const QPointF& position, double perInch,
                              const QSizeF& chartPixels) {
  const double dpiX = device.logicalDpiX();
  const double dpiY = device.logicalDpiY();
  return QRectF(position.x() * dpiX / perInch, position.y() * dpiY / perInch, chartPixels.width() * dpiX / 96.0,
                chartPixels.height() * dpiY / 96.0);
}
