// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "controls/PageSurface.h"

// A rectangle, square, oval or circle on a report page, with a border and an optional
// filling. It paints itself through the same routine that draws it on paper.
class PageShape : public QWidget {
  Q_OBJECT

 public:
  using Kind = PageSurface::ShapeKind;

  explicit PageShape(Kind kind = Kind::Rectangle, QWidget* parent = nullptr);

  Kind Shape() const { return kind_; }
  void SetShape(Kind kind);
  // Colours are the program's colour numbers; the border width is in pixels.
  quint32 BorderColor() const { return borderColor_; }
  void SetBorderColor(quint32 color);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  // Nothing when the shape is transparent inside.
  std::optional<quint32> FillColor() const { return fill_; }
  void SetFillColor(std::optional<quint32> color);

  QColor BorderQColor() const;
  std::optional<QColor> FillQColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  quint32 borderColor_ = 0;
  int borderWidth_ = 1;
  std::optional<quint32> fill_;
};
