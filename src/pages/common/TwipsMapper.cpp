// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/common/TwipsMapper.h"

#include <cmath>

#include "shell/Common.h"

TwipsMapper TwipsMapper::ForScreen() {
  const Common::Screen screen = Common::PrimaryScreen();
  return TwipsMapper(screen.logicalDpiX > 0 ? screen.logicalDpiX : 96.0,
                     screen.logicalDpiY > 0 ? screen.logicalDpiY : 96.0);
}

int TwipsMapper::X(double twips) const { return static_cast<int>(std::lround(twips * dpiX_ / 1440.0)); }
int TwipsMapper::Y(double twips) const { return static_cast<int>(std::lround(twips * dpiY_ / 1440.0)); }

QRect TwipsMapper::ToPixels(const QRect& twips) const {
  const int left = X(twips.x());
  const int top = Y(twips.y());
  return QRect(left, top, X(twips.x() + twips.width()) - left, Y(twips.y() + twips.height()) - top);
}

QRect TwipsMapper::ToTwips(const QRect& pixels) const {
  const auto x = [this](double p) { return static_cast<int>(std::lround(XTwips(p))); };
  const auto y = [this](double p) { return static_cast<int>(std::lround(YTwips(p))); };
  return QRect(x(pixels.x()), y(pixels.y()), x(pixels.width()), y(pixels.height()));
}
