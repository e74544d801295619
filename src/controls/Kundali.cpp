// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Kundali.h"

#include "controls/MouseCodes.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/CellFit.h"
#include "controls/CellGeometry.h"
#include "controls/KundaliMapping.h"
#include "platform/Numeric.h"

namespace {

// The page style's normal text font, which plain paper text is printed in.
const QString kNormalFontName = QStringLiteral("Arial");

// The virtual-key number hosts compare key codes with; 0 for a key without one.
qint16 VirtualKey(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<qint16>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<qint16>(112 + key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return 0;
  }
}

// The box of a sign number: room for two digits of its font.
QRect NumberBox(const QPoint& at, const QFont& font, const QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  const double pad = metrics.averageCharWidth() / 4;
  return QRect(at, QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(QStringLiteral("00")) + pad)),
                         static_cast<int>(std::ceil(metrics.height()))));
}

}  // namespace

Kundali::Kundali(QWidget* parent) : QWidget(parent), houseFont_(font()), planetFont_(font()) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);  // MouseMove reports hovering too, not only drags
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Kundali::setBackColor(quint32 v) {
  model_.setBackColor(v);
  update();
  emit propertyChanged(QStringLiteral("BackColor"));
}

void Kundali::setForeColor(quint32 v) {
  model_.setForeColor(v);
  Relayout();
  emit propertyChanged(QStringLiteral("ForeColor"));
}

void Kundali::setEnabled(bool v) {
  QWidget::setEnabled(v);
  emit propertyChanged(QStringLiteral("Enabled"));
}

void Kundali::Refresh() { update(); }

void Kundali::setHouseFont(const QFont& f) {
  houseFont_ = f;
  Relayout();
  emit propertyChanged(QStringLiteral("HouseFont"));
}

void Kundali::setPlanetFont(const QFont& f) {
  planetFont_ = f;
  update();
  emit propertyChanged(QStringLiteral("PlanetFont"));
}

void Kundali::setLineColor(quint32 v) {
  model_.setLineColor(v);
  Relayout();
  emit propertyChanged(QStringLiteral("LineColor"));
}

void Kundali::setLineWidth(qint16 v) {
  model_.setLineWidth(v);
  Relayout();
  emit propertyChanged(QStringLiteral("LineWidth"));
}

void Kundali::setBorderWidth(qint16 v) {
  model_.setBorderWidth(v);
  update();
  emit propertyChanged(QStringLiteral("BorderWidth"));
}

void Kundali::setCentrePic(const QPixmap& p) {
  centrePic_ = p;
  update();
  emit propertyChanged(QStringLiteral("CentrePic"));
}

void Kundali::setHouseNumber(qint16 v) {
  model_.setHouseNumber(v);
  Relayout();
  emit propertyChanged(QStringLiteral("HouseNumber"));
}

void Kundali::setTextColor(quint32 v) {
  model_.setTextColor(v);
  update();
  emit propertyChanged(QStringLiteral("TextColor"));
}

void Kundali::setChartStyle(int v) {
  model_.setChartStyle(v);
  Relayout();
  emit propertyChanged(QStringLiteral("ChartStyle"));
}

void Kundali::setBorderColor(quint32 v) {
  model_.setBorderColor(v);
  update();
  emit propertyChanged(QStringLiteral("BorderColor"));
}

void Kundali::setNumberColor(quint32 v) {
  model_.setNumberColor(v);
  emit propertyChanged(QStringLiteral("NumberColor"));
  update();
}

void Kundali::Clear() {
  model_.Clear();
  update();
}

void Kundali::PlanetPlace(int houseNo, const QString& planetName) {
  model_.PlanetPlace(houseNo, planetName);
  update();
}

void Kundali::MakeHouseInvisible() {
  model_.MakeHouseInvisible();
  update();
}

void Kundali::DrawKundli() {
  model_.PlaceCells();
  update();
}

void Kundali::Relayout() {
  model_.Relayout();
  update();
}

void Kundali::PaintOn(QPainter& painter, double left, double top, double perInch, Target kind) const {
  if (painter.device() == nullptr) return;
  paint(painter, KundaliMapping::Placed(*painter.device(), QPointF(left, top), perInch, QSizeF(size())), kind);
}

void Kundali::PrintKundli(QPainter& printer, double left, double top) const {
  PaintOn(printer, left, top, 1440.0, Target::Paper);
}

void Kundali::PrintKundaliNonApi(QPainter& printer, double left, double top) const {
  PaintOn(printer, left, top, 1440.0, Target::PaperPlainText);
}

void Kundali::DrawPDFKundli(double left, double top, QPainter& pdf) const {
  PaintOn(pdf, left, top, 254.0, Target::Pdf);
}

QFont Kundali::PdfFont(const QFont& font) {
  QFont out(font);
  if (out.family().compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    out.setFamily(QStringLiteral("Arial"));
  out.setPointSize(std::max(1, Numeric::ToInt32(font.pointSizeF())));
  out.setWeight(font.bold() ? QFont::Bold : QFont::Normal);
  return out;
}

namespace {

// How a drawing maps the chart's units onto its device: the screen counts 96 pixels an inch
// whatever the device says; printer dots are cut toward zero.
KundaliMapping MappingFor(const QPaintDevice& device, const QRectF& target, Kundali::Target kind) {
  const bool screen = kind == Kundali::Target::Screen;
  return KundaliMapping(target, screen ? 96.0 : device.logicalDpiX(), screen ? 96.0 : device.logicalDpiY(),
                        kind == Kundali::Target::Paper || kind == Kundali::Target::PaperPlainText
                            ? KundaliMapping::Rounding::Truncate
                            : KundaliMapping::Rounding::HalfEven);
}

// The width of the frame's border on the device: inside its box, at most half the box.
int BorderOn(const KundaliMapping& map, const QRect& frame, double borderPixels) {
  return std::min(static_cast<int>(map.PixelWidth(borderPixels)), std::max(1, std::min(frame.width(), frame.height()) / 2));
}

}  // namespace

QFont Kundali::CellFont(const QPaintDevice& device, Target kind) const {
  QFont font = kind == Target::Pdf ? PdfFont(planetFont_) : planetFont_;
  if (kind == Target::PaperPlainText) font.setFamily(kNormalFontName);
  return QFont(font, &device);
}

QFont Kundali::NumberFont(const QPaintDevice& device, Target kind) const {
  QFont font = kind == Target::Pdf ? PdfFont(houseFont_) : houseFont_;
  if (kind == Target::PaperPlainText) font.setFamily(kNormalFontName);
  return QFont(font, &device);
}

Kundali::Placement Kundali::Place(const QPaintDevice& device, const QRectF& target, Target kind) const {
  Placement placed;
  if (!(target.width() > 0 && target.height() > 0)) return placed;
  const KundaliMapping map = MappingFor(device, target, kind);
  const KundaliLayout& g = model_.Layout();
  // Text keeps a screen pixel and a device unit off the ink of every line and of the frame.
  const double gap = map.PixelWidth(1) + 1;
  const double halfLine = map.PixelWidth(model_.LineWidth()) / 2;
  const QRect frame = map.Box(g.frame);
  const double edge = BorderOn(map, frame, model_.BorderWidth()) + gap;
  const QRectF inner = QRectF(frame).adjusted(edge, edge, -edge, -edge);
  const QFont numberFont = NumberFont(device, kind);
  const QFont cellFont = CellFont(device, kind);
  const double step = kind == Target::Pdf ? 1.0 : 0.5;
  for (size_t i = 0; i < 12; ++i) {
    // A cell's part of the drawing is where the lines leave its box's middle: every line the
    // drawing shows runs from edge to edge of its part or lies outside it.
    QPolygonF room = inner.isValid() ? CellGeometry::Corners(inner) : QPolygonF();
    const QPointF middle = map.ToDevice(g.cells[i].center());
    for (size_t l = 0; l < g.lines.size(); ++l) {
      if (g.lineVisible[l]) room = CellGeometry::KeepClear(room, map.Line(g.lines[l]), middle, halfLine + gap);
    }
    placed.rooms[i] = room;

    QList<QRectF> keptClear;
    if (g.numberVisible[i] && !g.numberText[i].isEmpty()) {
      const QRectF preferred = NumberBox(map.Point(g.numberAt[i]), numberFont, &device);
      placed.numbers[i] = kind == Target::PaperPlainText ? preferred : CellGeometry::NearestInside(room, preferred);
      // A name set smaller than the cell's font keeps the blank of that font, a wider one.
      keptClear << CellFit::AroundNumber(placed.numbers[i], cellFont, device.logicalDpiY() / 72.0, gap);
    }
    const QString& text = model_.CellText(static_cast<int>(i));
    if (text.isEmpty() || kind == Target::PaperPlainText) continue;
    const QRect box = map.Box(g.cells[i]);
    CellFit::Laid& laid = placed.names[i];
    laid = CellFit::Fit(text, cellFont, CellFit::Within(room, keptClear, box.top()), &device, step);
    // Each line stands on the middle of the cell's box as far as its run lets it, so that
    // names beside a sign number keep near the middle of their cell.
    const QFontMetricsF metrics(laid.fitted.font, &device);
    for (qsizetype l = 0; l < laid.rooms.size(); ++l) {
      QRectF& run = laid.rooms[l];
      const double half = metrics.horizontalAdvance(laid.fitted.lines[l]) / 2;
      if (run.isEmpty() || run.width() < 2 * half) continue;
      const double middle = std::clamp(QRectF(box).center().x(), run.left() + half, run.right() - half);
      const double reach = std::min(middle - run.left(), run.right() - middle);
      run = QRectF(middle - reach, run.top(), 2 * reach, run.height());
    }
  }
  return placed;
}

void Kundali::paint(QPainter& painter, const QRectF& target, Target kind, Layers layers) const {
  if (!(target.width() > 0 && target.height() > 0) || painter.device() == nullptr) return;
  const bool screen = kind == Target::Screen;
  const bool texts = layers == Layers::All;
  const KundaliMapping map = MappingFor(*painter.device(), target, kind);
  const KundaliLayout& g = model_.Layout();
  const QPalette& pal = palette();
  const auto color = [&pal](quint32 v) { return OleColor::ToQColor(v, pal); };
  const Placement placed = Place(*painter.device(), target, kind);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

  if (screen) {
    painter.fillRect(target, color(model_.BackColor()));
    if (!centrePic_.isNull()) {
      const QRect box = map.Box(g.centre);
      QSize fitted = centrePic_.size();
      fitted.scale(box.size(), Qt::KeepAspectRatio);
      QRect placedPicture(QPoint(0, 0), fitted);
      placedPicture.moveCenter(box.center());
      painter.drawPixmap(placedPicture, centrePic_);
    }
  }

  // Cell texts.
  const QFont cellFont = CellFont(*painter.device(), kind);
  painter.setFont(cellFont);
  painter.setPen(color(model_.TextColor()));
  for (size_t i = 0; i < 12 && texts; ++i) {
    if (kind == Target::PaperPlainText) {
      const QString& text = model_.CellText(static_cast<int>(i));
      if (text.isEmpty()) continue;
      const QRect box = map.Box(g.cells[i]);
      painter.drawText(box.topLeft() + QPointF(0, QFontMetricsF(cellFont, painter.device()).ascent()), text);
    } else {
      CellFit::Draw(painter, placed.names[i], Qt::AlignHCenter);
    }
  }

  // Sign numbers.
  painter.setFont(NumberFont(*painter.device(), kind));
  for (size_t i = 0; i < 12 && texts; ++i) {
    const QRectF& box = placed.numbers[i];
    if (box.isEmpty()) continue;
    if (screen && g.numberOpaque[i]) painter.fillRect(box, color(model_.BackColor()));
    painter.setPen(color(model_.NumberColor()));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, g.numberText[i]);
  }

  // Lines over the texts, kept inside the frame (they run to the chart's edges while the
  // frame is inset by its width), and the frame over their ends.
  const QRect frameBox = map.Box(g.frame);
  QPen pen(color(model_.LineColor()));
  pen.setWidthF(map.PixelWidth(model_.LineWidth()));
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.save();
  painter.setClipRect(frameBox, Qt::IntersectClip);
  for (int i = 0; i < 8; ++i) {
    if (!g.lineVisible[i]) continue;
    const QLineF line = map.Line(g.lines[i]);
    // Slanted lines are smoothed; straight ones stay crisp on whole device units.
    painter.setRenderHint(QPainter::Antialiasing, line.dx() != 0 && line.dy() != 0);
    painter.drawLine(line);
  }
  painter.restore();

  // The frame: its border lies inside its box, so the right and bottom edges end on the
  // chart's edges whatever the width.
  {
    const QRect& box = frameBox;
    const int w = BorderOn(map, box, model_.BorderWidth());
    const QColor c = color(model_.BorderColor());
    if (box.width() > 0 && box.height() > 0) {
      painter.fillRect(QRect(box.left(), box.top(), box.width(), w), c);
      painter.fillRect(QRect(box.left(), box.top() + box.height() - w, box.width(), w), c);
      painter.fillRect(QRect(box.left(), box.top(), w, box.height()), c);
      painter.fillRect(QRect(box.left() + box.width() - w, box.top(), w, box.height()), c);
    }
  }

  painter.restore();
}

void Kundali::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paint(painter, QRectF(rect()), Target::Screen);
}

void Kundali::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

QPointF Kundali::ToUnits(const QPointF& pixels) const {
  const double w = width() > 0 ? width() : 1;
  const double h = height() > 0 ? height() : 1;
  return QPointF(pixels.x() * KundaliLayout::kScale / w, pixels.y() * KundaliLayout::kScale / h);
}

void Kundali::mousePressEvent(QMouseEvent* event) {
  const QPointF at = ToUnits(event->position());
  emit MouseDown(MouseCodes::ButtonCode(event->button()), MouseCodes::ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
}

void Kundali::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = ToUnits(event->position());
  emit MouseMove(MouseCodes::ButtonCode(event->buttons()), MouseCodes::ShiftCode(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
}

void Kundali::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = ToUnits(event->position());
  emit MouseUp(MouseCodes::ButtonCode(event->button()), MouseCodes::ShiftCode(event->modifiers()), static_cast<float>(at.x()),
               static_cast<float>(at.y()));
  // The release that ends a double click was already reported as DblClick.
  const bool endsDoubleClick = releaseEndsDoubleClick_;
  releaseEndsDoubleClick_ = false;
  if (event->button() == Qt::LeftButton && !endsDoubleClick && rect().contains(event->position().toPoint()))
    emit Click();
}

void Kundali::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  releaseEndsDoubleClick_ = true;
  emit DblClick();
}

void Kundali::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(VirtualKey(event->key()), MouseCodes::ShiftCode(event->modifiers()));
  const QString text = event->text();
  if (!text.isEmpty() && text[0].unicode() < 256) emit KeyPress(static_cast<qint16>(text[0].unicode()));
}

void Kundali::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  emit KeyUp(VirtualKey(event->key()), MouseCodes::ShiftCode(event->modifiers()));
}
