// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

// A line drawn on a report page between two points given in twips of its container. The
// widget covers the line's bounding box and lets the mouse through.
class PageLine : public QWidget {
  Q_OBJECT

 public:
  explicit PageLine(QWidget* parent = nullptr);

  QPoint From() const { return from_; }
  QPoint To() const { return to_; }
  // Colours are the program's colour numbers; the width is in pixels, at least one.
  quint32 BorderColor() const { return borderColor_; }
  void SetBorderColor(quint32 color);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);

  // The end points in twips, and where they fall on the screen (the page places the line).
  void SetEnds(const QPoint& from, const QPoint& to, const QPoint& fromPixels, const QPoint& toPixels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fit();

  QPoint from_;
  QPoint to_;
  QPoint fromPixels_;
  QPoint toPixels_;
  quint32 borderColor_ = 0;
  int borderWidth_ = 1;
};
