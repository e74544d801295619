// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(52, 64, 84);
const QColor kBlue(46, 82, 150);
const QColor kPaper(252, 252, 246);
const QColor kRed(196, 48, 43);
const QColor kGold(224, 170, 60);

void Page(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRect(r);
}

void Lines(QPainter& p, qreal x0, qreal x1, qreal y, int count) {
  p.setPen(QPen(QColor(120, 130, 150), 1.2));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(x0, y + i * 3.5), QPointF(x1, y + i * 3.5));
}

void Envelope(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.drawLine(r.topLeft(), QPointF(r.center().x(), r.center().y() + 1));
  p.drawLine(QPointF(r.center().x(), r.center().y() + 1), r.topRight());
}

void Badge(QPainter& p, const QRectF& r, const QString& text, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(r, 2, 2);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(7);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, text);
}

void Arrow(QPainter& p, bool forward) {
  QPainterPath path;
  if (forward) {
    path.moveTo(7, 4);
    path.lineTo(19, 12);
    path.lineTo(7, 20);
  } else {
    path.moveTo(17, 4);
    path.lineTo(5, 12);
    path.lineTo(17, 20);
  }
  path.closeSubpath();
  p.setPen(QPen(kBlue.darker(130), 1.2));
  p.setBrush(kBlue);
  p.drawPath(path);
}

// A person, drawn smaller at the top left when a sign goes beside it.
void Person(QPainter& p, qreal scale) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kBlue);
  p.drawEllipse(QRectF(7 * scale, 2 * scale, 8 * scale, 8 * scale));
  p.drawRoundedRect(QRectF(3 * scale, 12 * scale, 16 * scale, 9 * scale), 4 * scale, 4 * scale);
}

// A round sign at the bottom right: a plus or a cross.
void Sign(QPainter& p, const QColor& colour, bool cross) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QRectF(12, 12, 11, 11));
  p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
  if (cross) {
    p.drawLine(QPointF(15, 15), QPointF(20, 20));
    p.drawLine(QPointF(20, 15), QPointF(15, 20));
  } else {
    p.drawLine(QPointF(17.5, 14.5), QPointF(17.5, 20.5));
    p.drawLine(QPointF(14.5, 17.5), QPointF(20.5, 17.5));
  }
}

// A stack of records (a database) at the left.
void Records(QPainter& p) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kGold);
  for (int i = 2; i >= 0; --i) p.drawEllipse(QRectF(2, 4 + i * 5, 13, 6));
}

// A green arrow to the right, out of what stands left of it, or into it from the right.
void Transfer(QPainter& p, bool out) {
  QPainterPath path;
  if (out) {
    path.moveTo(13, 10);
    path.lineTo(18, 10);
    path.lineTo(18, 6);
    path.lineTo(23, 12.5);
    path.lineTo(18, 19);
    path.lineTo(18, 15);
    path.lineTo(13, 15);
  } else {
    path.moveTo(23, 10);
    path.lineTo(18, 10);
    path.lineTo(18, 6);
    path.lineTo(13, 12.5);
    path.lineTo(18, 19);
    path.lineTo(18, 15);
    path.lineTo(23, 15);
  }
  path.closeSubpath();
  p.setPen(QPen(QColor(30, 110, 50), 1));
  p.setBrush(QColor(60, 160, 80));
  p.drawPath(path);
}

void Draw(QPainter& p, const QString& key) {
  if (key == QLatin1String("PersonSave")) {
    Person(p, 0.9);
    Sign(p, QColor(60, 160, 80), false);
  } else if (key == QLatin1String("PersonDelete")) {
    Person(p, 0.9);
    Sign(p, kRed, true);
  } else if (key == QLatin1String("PersonToFile") || key == QLatin1String("PersonFromFile")) {
    Page(p, QRectF(2, 3, 12, 17));
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(6, 6, 4, 4));
    p.drawRoundedRect(QRectF(4.5, 11, 7, 5), 2, 2);
    Transfer(p, key == QLatin1String("PersonToFile"));
  } else if (key == QLatin1String("PersonsToFile") || key == QLatin1String("PersonsFromFile")) {
    Records(p);
    Transfer(p, key == QLatin1String("PersonsToFile"));
  } else if (key == QLatin1String("Entry")) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(8, 3, 8, 8));
    p.drawRoundedRect(QRectF(4, 13, 16, 9), 4, 4);
  } else if (key == QLatin1String("Transits")) {
    p.setPen(QPen(kBlue, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 6, 20, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    p.setBrush(kRed);
    p.drawEllipse(QRectF(17, 13, 5, 5));
  } else if (key == QLatin1String("Reckoner")) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 3, 18, 18));
    p.drawLine(QPointF(3, 3), QPointF(21, 21));
    p.drawLine(QPointF(21, 3), QPointF(3, 21));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(21, 12), QPointF(12, 21), QPointF(3, 12)}));
  } else if (key == QLatin1String("PrintTopic")) {
    Page(p, QRectF(5, 2, 14, 20));
    Lines(p, 8, 16, 7, 4);
  } else if (key == QLatin1String("Print")) {
    Page(p, QRectF(7, 2, 10, 8));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(150, 160, 176));
    p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
    Page(p, QRectF(7, 15, 10, 7));
  } else if (key == QLatin1String("TopicMap")) {
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(6, 8), QPointF(6, 19));
    p.drawLine(QPointF(6, 13), QPointF(12, 13));
    p.drawLine(QPointF(6, 19), QPointF(12, 19));
    p.setBrush(kBlue);
    p.drawRect(QRectF(3, 3, 7, 5));
    p.setBrush(kGold);
    p.drawRect(QRectF(12, 11, 9, 4));
    p.drawRect(QRectF(12, 17, 9, 4));
  } else if (key == QLatin1String("HTML")) {
    Page(p, QRectF(4, 2, 16, 20));
    Badge(p, QRectF(3, 9, 18, 8), QStringLiteral("HTML"), kBlue);
  } else if (key == QLatin1String("Email")) {
    Envelope(p, QRectF(2, 6, 20, 13));
  } else if (key == QLatin1String("PDFExport")) {
    Page(p, QRectF(4, 2, 16, 20));
    Badge(p, QRectF(3, 9, 18, 8), QStringLiteral("PDF"), kRed);
  } else if (key == QLatin1String("PDFEmail")) {
    Envelope(p, QRectF(2, 4, 20, 13));
    Badge(p, QRectF(9, 14, 14, 8), QStringLiteral("PDF"), kRed);
  } else if (key == QLatin1String("Exit")) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
  } else if (key == QLatin1String("Page")) {
    Page(p, QRectF(5, 2, 14, 20));
    Lines(p, 8, 16, 7, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QRectF(13, 16, 4, 4));
  } else if (key == QLatin1String("Previous")) {
    Arrow(p, false);
  } else if (key == QLatin1String("Next")) {
    Arrow(p, true);
  }
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
  QIcon icon;
  for (qreal scale : {1.0, 2.0}) {
    QPixmap pixmap(QSize(24, 24) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, key);
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
