// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/general/VisualTransitsWheel.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 419;
constexpr double kCanvasTwips = 6255.0;

// Twips of the canvas as pixels of the picture.
double X(double twips) { return twips * kWidth / kCanvasTwips; }
double Y(double twips) { return twips * kHeight / kCanvasTwips; }

}  // namespace

QImage VisualTransitsWheel() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(QColor(6, 8, 24));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);

  // The same stars every time.
  std::mt19937 stars(1987);
  std::uniform_real_distribution<double> across(0.0, kWidth);
  std::uniform_real_distribution<double> down(0.0, kHeight);
  std::uniform_int_distribution<int> bright(90, 255);
  for (int i = 0; i < 420; ++i) {
    const int b = bright(stars);
    p.setPen(QColor(b, b, std::min(255, b + 20)));
    p.drawPoint(QPointF(across(stars), down(stars)));
  }

  const QPointF centre(X(3160.0), Y(3167.5));
  const double outer = X(2960.0);
  const double inner = X(640.0);
  // A faint glow of the zodiac's band.
  QRadialGradient band(centre, outer);
  band.setColorAt(0.0, QColor(20, 24, 60, 0));
  band.setColorAt(0.85, QColor(30, 40, 90, 90));
  band.setColorAt(1.0, QColor(40, 60, 120, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawEllipse(centre, outer, outer);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 170, 220), 2.0));
  p.drawEllipse(centre, outer, outer);
  p.setPen(QPen(QColor(110, 130, 190), 1.2));
  p.drawEllipse(centre, inner, inner);
  p.setPen(QPen(QColor(90, 110, 170), 1.0));
  for (int spoke = 0; spoke < 12; ++spoke) {
    // Clockwise from straight up.
    const double a = spoke * std::numbers::pi / 6.0;
    const QPointF direction(std::sin(a), -std::cos(a));
    p.drawLine(centre + direction * inner, centre + direction * outer);
  }

  // The Earth: blue sea with a hint of land.
  const double earth = X(300.0);
  QRadialGradient sea(centre - QPointF(earth / 3, earth / 3), earth * 1.4);
  sea.setColorAt(0.0, QColor(120, 180, 255));
  sea.setColorAt(1.0, QColor(20, 60, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(centre, earth, earth);
  p.setBrush(QColor(70, 150, 80));
  p.drawEllipse(centre + QPointF(-earth * 0.3, -earth * 0.2), earth * 0.35, earth * 0.25);
  p.drawEllipse(centre + QPointF(earth * 0.35, earth * 0.3), earth * 0.25, earth * 0.3);
  return picture;
}
