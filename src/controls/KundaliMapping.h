// SPDX-License-Identifier: GPL-3.0-or-later
// Where a chart drawn into a target rectangle puts each of its parts on the device, for
// every drawn item alike: from the chart's 1000-unit scale, or from twips (1/1440 inch)
// measured from the chart's top left corner, using the device's own resolution.
#pragma once

#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSizeF>

class QPaintDevice;

class KundaliMapping {
 public:
  // How device coordinates are made whole: printer dots are cut toward zero, pixels and
  // PDF units rounded to the nearest (halves to even).
  enum class Rounding { HalfEven, Truncate };

  // target: the chart's rectangle in device units; dpiX, dpiY: the device's resolution.
  KundaliMapping(const QRectF& target, double dpiX, double dpiY, Rounding rounding);

  QPointF ToDevice(const QPointF& units) const;
  QPoint Point(const QPointF& units) const;
  QRect Box(const QRectF& units) const;
  QLineF Line(const QLineF& units) const;
  // A box given in twips from the chart's top left corner.
  QRect TwipsBox(const QRectF& twips) const;
  // A width in screen pixels (1/96 inch) in device units, at least one device unit.
  double PixelWidth(double pixels) const;

  // The device rectangle of a chart kept at its screen size (a pixel is 1/96 inch) and
  // placed at position, given in 1/perInch inch from the device's origin: 1440 for twips,
  // 254 for tenths of a millimetre.
  static QRectF Placed(const QPaintDevice& device, const QPointF& position, double perInch,
                       const QSizeF& chartPixels);

 private:
  int Whole(double v) const;
  QRect FromEdges(double left, double top, double right, double bottom) const;

  QRectF target_;
  double dpiX_;
  double dpiY_;
  Rounding rounding_;
};
