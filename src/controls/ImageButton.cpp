// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ImageButton.h"

#include "controls/MouseCodes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

// Dragging with the left button alone neither enters nor leaves the button.
bool LeftButtonAlone(Qt::MouseButtons buttons) { return buttons == Qt::LeftButton; }

bool SamePicture(const QPixmap& a, const QPixmap& b) { return a.cacheKey() == b.cacheKey(); }

}  // namespace

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent), img(new QLabel(this)) {
  setMouseTracking(true);
  // The button decides whether a press landed on the picture, so img takes no input itself.
  img->setAttribute(Qt::WA_TransparentForMouseEvents);
  img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  img->move(0, 0);
  img->resize(size());
  connect(this, &QAbstractButton::clicked, this, [this] { emit Click(); });
}

void ImageButton::setNormalPic(const QPixmap& picture) {
  normalPic_ = picture;
  Show(normalPic_);
  emit propertyChanged(QStringLiteral("NormalPic"));
}

void ImageButton::setDownPic(const QPixmap& picture) {
  downPic_ = picture;
  emit propertyChanged(QStringLiteral("DownPic"));
}

void ImageButton::setHoverPic(const QPixmap& picture) {
  hoverPic_ = picture;
  emit propertyChanged(QStringLiteral("HoverPic"));
}

bool ImageButton::Stretch() const { return img->hasScaledContents(); }

void ImageButton::setStretch(bool on) {
  img->setScaledContents(on);
  img->resize(on || img->pixmap().isNull() ? size() : img->pixmap().size());
  emit propertyChanged(QStringLiteral("Stretch"));
}

int ImageButton::CurPicture() const {
  const QPixmap shown = img->pixmap();
  if (shown.isNull()) return 0;
  if (SamePicture(shown, normalPic_)) return 3;
  if (SamePicture(shown, downPic_)) return 1;
  if (SamePicture(shown, hoverPic_)) return 2;
  return 0;
}

void ImageButton::setToolTip(const QString& text) {
  QWidget::setToolTip(text);
  emit propertyChanged(QStringLiteral("ToolTip"));
}

void ImageButton::About() {
  QMessageBox::information(this, QStringLiteral("About ImageButton"),
                           QStringLiteral("ImageButton: a button drawn by three pictures, for rest, "
                                          "hover and press.\nPart of Vantrel."));
}

void ImageButton::Show(const QPixmap& picture) {
  img->setPixmap(picture);
  // Unstretched, img is as large as its picture, leaving the rest of the button as margin.
  if (!img->hasScaledContents() && !picture.isNull()) img->resize(picture.size());
}

void ImageButton::Enter() {
  inside_ = true;
  if (SamePicture(img->pixmap(), hoverPic_)) return;
  Show(hoverPic_);
  mouseInside_ = true;
  emit MouseIn();
}

void ImageButton::Leave() {
  inside_ = false;
  Show(normalPic_);
  mouseInside_ = false;
  emit MouseOut();
}

bool ImageButton::OnPicture(const QPointF& position) const {
  return img->geometry().contains(position.toPoint());
}

void ImageButton::paintEvent(QPaintEvent*) {
  // img draws the picture; the margin shows the host's background.
}

void ImageButton::showEvent(QShowEvent* event) {
  // Each time the button comes into view it starts from rest. Not in paintEvent: changing
  // the picture schedules a repaint, which would undo every hover and press.
  Show(normalPic_);
  QAbstractButton::showEvent(event);
}

void ImageButton::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  img->resize(size());
  emit Resize();
}

void ImageButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  if (LeftButtonAlone(QGuiApplication::mouseButtons()) || inside_) return;
  Enter();
}

void ImageButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  if (LeftButtonAlone(QGuiApplication::mouseButtons()) || !inside_) return;
  Leave();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  emit MouseMove(MouseCodes::ButtonCode(event->buttons()), MouseCodes::ShiftCode(event->modifiers()), float(p.x()), float(p.y()));
  QAbstractButton::mouseMoveEvent(event);
  if (LeftButtonAlone(event->buttons())) return;
  // Moves catch up with an entry or exit whose event the window system did not send.
  const bool over = rect().contains(p.toPoint());
  if (over && !inside_) Enter();
  else if (!over && inside_) Leave();
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  pressedOnPicture_ = OnPicture(p);
  if (!pressedOnPicture_) Show(downPic_);
  emit MouseDown(MouseCodes::ButtonCode(event->button()), MouseCodes::ShiftCode(event->modifiers()), float(p.x()), float(p.y()));
  QAbstractButton::mousePressEvent(event);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (!pressedOnPicture_) Show(hoverPic_);
  emit MouseUp(MouseCodes::ButtonCode(event->button()), MouseCodes::ShiftCode(event->modifiers()), float(p.x()), float(p.y()));
  // Click, once, after MouseUp.
  QAbstractButton::mouseReleaseEvent(event);
  // A release away from the button, after a drag, is when it is left.
  if (inside_ && !rect().contains(p.toPoint()) && !LeftButtonAlone(event->buttons())) Leave();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click raises DblClick in place of a second Click.
  pressedOnPicture_ = OnPicture(event->position());
  emit DblClick();
}
