// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Turns the twips (1/1440 inch) that report pages are laid out in into pixels of a screen of
// given dots per inch, and back. Pixels are rounded to the nearest whole one.
class TwipsMapper {
 public:
  explicit TwipsMapper(double dpiX = 96.0, double dpiY = 96.0) : dpiX_(dpiX), dpiY_(dpiY) {}
  // The mapper of the primary screen as the program sees it.
  static TwipsMapper ForScreen();

  double DpiX() const { return dpiX_; }
  double DpiY() const { return dpiY_; }

  int X(double twips) const;
  int Y(double twips) const;
  QPoint ToPixels(const QPoint& twips) const { return QPoint(X(twips.x()), Y(twips.y())); }
  QSize ToPixels(const QSize& twips) const { return QSize(X(twips.width()), Y(twips.height())); }
  // Both corners are rounded, so boxes that meet in twips meet in pixels too.
  QRect ToPixels(const QRect& twips) const;

  double XTwips(double pixels) const { return pixels * 1440.0 / dpiX_; }
  double YTwips(double pixels) const { return pixels * 1440.0 / dpiY_; }
  QRect ToTwips(const QRect& pixels) const;

 private:
  double dpiX_;
  double dpiY_;
};
