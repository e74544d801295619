// SPDX-License-Identifier: GPL-3.0-or-later
// A button drawn entirely by pictures: NormalPic at rest, HoverPic while the pointer is over
// it, DownPic while it is pressed on its own surface. The picture sits in the child img at
// the top left; a press on img keeps its picture, a press on the margin around it shows
// DownPic. Entering and leaving come from the window system's enter and leave events.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class QLabel;

class ImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ImageButton(QWidget* parent = nullptr);

  // Every write except Enabled tells the host through propertyChanged, with the name.
  // Setting NormalPic shows it at once; HoverPic and DownPic show at the next entry or press.
  const QPixmap& NormalPic() const { return normalPic_; }
  void setNormalPic(const QPixmap& picture);
  const QPixmap& DownPic() const { return downPic_; }
  void setDownPic(const QPixmap& picture);
  const QPixmap& HoverPic() const { return hoverPic_; }
  void setHoverPic(const QPixmap& picture);
  // Stretched, img fills the button and scales its picture; otherwise img takes the
  // picture's size. False when created.
  bool Stretch() const;
  void setStretch(bool on);
  // Which picture img shows, tested in this order: 0 none, 3 NormalPic, 1 DownPic,
  // 2 HoverPic, 0 any other. Pictures count as the same when they share a cacheKey().
  int CurPicture() const;
  bool MouseInside() const { return mouseInside_; }
  QString ToolTip() const { return toolTip(); }
  void setToolTip(const QString& text);
  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool on) { QWidget::setEnabled(on); }
  // Shows a short note about the control.
  void About();

  QLabel* img;

 signals:
  void propertyChanged(const QString& name);
  // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X and Y in pixels.
  void Click();
  void DblClick();
  void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
  void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
  void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
  void MouseOut();
  void Resize();
  void MouseIn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Show(const QPixmap& picture);
  void Enter();
  void Leave();
  bool OnPicture(const QPointF& position) const;

  QPixmap normalPic_;
  QPixmap downPic_;
  QPixmap hoverPic_;
  bool mouseInside_ = false;
  bool inside_ = false;           // entered and not yet left
  bool pressedOnPicture_ = false;  // where the press that is held began
};
